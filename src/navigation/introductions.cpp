/*
 * Holds the table of introductions and looks one up by its number. An entry ties together the
 * scene to open, the text to display, the length of the whole narration, and the clips with their
 * times. What a clip's time means depends on the entry's timing: entries 1 to 11 give start times,
 * and from 12 on they give durations. IntroductionScreen narrates from an entry and follows it to
 * its scene, while the exit popup uses only the scene, to find its way back to a phase list.
 * Position in the table is the sole link between a number and its script.
 */
#include "navigation/introductions.h"

namespace kelmorath {
namespace {

using enum IntroductionScript::Timing;

// In the order of their numbers ("navigation/globals.h"). A clip's name is that of its file, and often differs from
// the text.
const IntroductionScript kScripts[] = {
    // Chapter 1. Pregnancy Time
    {SceneId::LevelScreen1,
     "During the pregnancy time, not only is wife pregnant, Husband is also pregnant. Because there are so many "
     "responsibilities fall on husband during this time. He also needs to take care of each and every need and demand "
     "of his wife. So in this sense, every dad is also pregnant during the pregnancy time.",
     22.4,
     StartTimes,
     {{1.0, "During the pregnancy time, not only wife is pregnant.mp3"},
      {6.61, "Because there are so many responsibilities fall on husband during this time.mp3"},
      {11.96, "He also needs to take care of each and every need and demand of his wife.mp3"},
      {16.4, "So in this sense, every dad is also pregnant during the pregnancy time.mp3"}}},
    // Chapter 2. Baby Care
    {SceneId::LevelScreen2,
     "Baby is born. Husband has become a father, too. A father likes to take care of this newborn baby. But a baby "
     "care is not an easy task. A father has to understand the need of the baby and he needs to perform activities "
     "which will be enjoyable for the baby.",
     17.79,
     StartTimes,
     {{1.0, "Baby is born.mp3"},
      {2.7, "Husband has become a father, too.mp3"},
      {5.18, "A father likes to take care of this newborn baby.mp3"},
      {8.21, "But a baby care is not an easy task.mp3"},
      {11.08, "A father has to understand what is the need of the baby and he needs to perform activities.mp3"}}},
    // 1. Crying Baby
    {SceneId::Phase_11,
     "Baby is crying now. Dad wants to stop him crying. So he needs to do something that baby likes. Find a way to "
     "stop him from crying and make him laugh.",
     11.75,
     StartTimes,
     {{1.0, "Baby is crying now.mp3"},
      {2.77, "Dad wants to stop him crying.mp3"},
      {5.12, "So he needs to do something that baby likes.mp3"},
      {7.81, "Find a way to stop him crying and make him laugh.mp3"}}},
    // 2. Good Morning
    {SceneId::Phase16,
     "It's a morning time. Dad and son are in the garden area. Dad needs to do something which will be entertainment "
     "for the baby. Having a good time with his baby will make the father's day.",
     11.89,
     StartTimes,
     {{1.0, "It's a morning time.mp3"},
      {2.44, "Dad and son are in the garden area.mp3"},
      {5.18, "Dad needs to do something which will be entertainment for the baby.mp3"},
      {8.21, "Having a good time with his baby will make the father's dayHaving a good time with his baby will make "
             "the father's day.mp3"}}},
    // 3. Moody Baby
    {SceneId::Phase21,
     "Newborn baby is often moody. These mood swings will make a dad more confused about what to do?\? But a good "
     "father will always find a way to make the baby laugh.",
     10.94,
     StartTimes,
     {{1.0, "Newborn baby is often moody.mp3"},
      {3.24, "These mood swings will make a dad more confused about what to do__.mp3"},
      {7.29, "But a good father will always find a way to make the baby laugh.mp3"}}},
    // 4. No Fun
    {SceneId::Phase42,
     "The little baby wants to have fun all the time. But the baby is bored now. Dad needs to entertain the kid. A "
     "good dad always figures out something to make fun for the baby.",
     12.41,
     StartTimes,
     {{1.0, "The little baby wants to have fun all the time.mp3"},
      {4.24, "But the baby is bored now.mp3"},
      {6.12, "Dad needs to entertain the kid.mp3"},
      {8.05, "A good dad always figures out something to make fun with the baby.mp3"}}},
    // 5. Swinging
    {SceneId::Phase_38,
     "The baby loves to swing in dad's hands. It always makes the baby laugh. So the dad needs to swing the baby and "
     "have some fun.",
     10.21,
     StartTimes,
     {{1.0, "All the baby loves to swing in dad's hands.mp3"},
      {4.52, "It always makes the baby laugh.mp3"},
      {6.79, "So the dad needs to swing the baby and have some fun.mp3"}}},
    // 6. Baby Ride
    {SceneId::Phase40,
     "Baby Stroller!! This is another thing which will make the newborn baby a great time. Baby loves to ride on "
     "something. Dad is giving a good funtime to his little baby.",
     14.76,
     StartTimes,
     {{1.0, "Baby Stroller!!.mp3"},
      {2.41, "This is another thing which will make the newborn baby a great time.mp3"},
      {7.19, "Baby loves to ride on something.mp3"},
      {10.01, "Dad is giving a good fun to his little baby.mp3"}}},
    // 7. Baby Play
    {SceneId::Phase10,
     "To have fun with little baby, a dad also needs to behave like a baby. Yeah, that's right. To have fun with baby, "
     "you need to be a baby. Let's see how the dad makes the baby laugh. ",
     12.78,
     StartTimes,
     {{1.0, "To have fun with little baby, a dad also needs to behave like a baby.mp3"},
      {5.65, "Yeah, that's right.mp3"},
      {6.85, "To have fun with baby, you need to be a baby.mp3"},
      {9.96, "Let's see how the dad makes the baby laughing.mp3"}}},
    // 8. Walking
    {SceneId::Phase_20,
     "Dad wants his baby to walk. But the baby can't walk on their own. Dad has to give support for the balance and "
     "make the baby walk.",
     9.85,
     StartTimes,
     {{1.0, "Dad wants his baby to walk.mp3"},
      {3.38, "But the baby can't walk on their own.mp3"},
      {5.65, "Dad has to give support for the balance and make the baby walking.mp3"}}},
    // 9. Rocking Bed
    {SceneId::Phase4,
     "A rocking bed is another ride which is a great fun for the little baby. This is the most used thing to stop the "
     "baby cry and make him laugh. Dad is trying to do the same for the baby.",
     12.87,
     StartTimes,
     {{1.0, "Rocking bed is another ride which is a great fun for the little baby.mp3"},
      {5.33, "This is the most used thing to stop the baby cry and make him laugh.mp3"},
      {10.13, "Dad is trying to do the same for the baby.mp3"}}},
    // 10. Music Love
    {SceneId::Phase77,
     "Every baby responds with happiness to the some sounds. The baby feels amused about the music. In the reaction, "
     "baby got entertained. Dad's also trying to play some nice music for the baby.",
     13.99,
     Durations,
     {{3.78, "Every baby responds happiness to the sounds.mp3"},
      {2.74, "The baby feels amused about the music.mp3"},
      {2.79, "In the reaction, baby got entertained.mp3"},
      {3.68, "Dad's also trying to play some nice music for the baby.mp3"}}},
    // Chapter 3. Dad's Office
    {SceneId::phase_7,
     "Dad has taken his little boy to his office. But this kid is up to something else. The little boy is playing a "
     "game on dad's computer. Dad's need to work but he is also happy watching his kid playing the game on the "
     "computer. Let's have some fun in dad's office.",
     19.02,
     Durations,
     {{3.58, "Dad has taken his little boy to his office.mp3"},
      {2.98, "But this kid is up to something else.mp3"},
      {3.52, "The little boy is playing a game on dad's computer.mp3"},
      {5.27, "Dad's need to work but he is also happy watching his kid playing the game.mp3"},
      {2.67, "Let's have some fun in dad's office.mp3"}}},
    // Chapter 4. Father & Son Time
    {SceneId::LevelScreen4,
     "We all know that children spent so much time with their mothers. But father and son time is a great quality "
     "time. A great father is always ready to spend time with his son and give him a great time. In this section, you "
     "will see many activities which define a father and son relationship.",
     19.9,
     Durations,
     {{3.78, "We all know that children spent so much time with their mother.mp3"},
      {3.58, "But father and son time is a great quality time.mp3"},
      {5.64, "A great father is always ready to spend time with his son and give him a great fun.mp3"},
      {5.9, "In this section, you will see many activities which define a father and son relationship.mp3"}}},
    // 1. Morning Walk
    {SceneId::MorningWalk,
     "Day starts with a beautiful morning. Father and son are enjoying their morning walk. Father teaches his son the "
     "importance of the morning walk.A morning walk is so beneficial for our health.",
     13.58,
     Durations,
     {{2.51, "Day starts with a beautiful morning.mp3"},
      {2.92, "Father and son are enjoying their morning walk.mp3"},
      {3.63, "Father teaches his son the importance of the morning walk.mp3"},
      {3.52, "Morning walk is so beneficial for our health.mp3"}}},
    // 2. Breakfast
    {SceneId::BreakFast,
     "In the morning, father and son are having breakfast. A good father always uses this time as a conversation. So "
     "he can know his son in a better way.",
     11.34,
     Durations,
     {{3.63, "In the morning, father and son are having breakfast.mp3"},
      {4.1, "A good father always uses this time as a conversation.mp3"},
      {2.61, "So he can know his son in a better way.mp3"}}},
    // 3. Computer Game
    {SceneId::VideoGamePlaying,
     "It's a holiday and father & son are enjoying games on the computer. It's really fun to play with your father. "
     "Let's see who's going to win this game.",
     10.97,
     Durations,
     {{4.83, "It's a holiday and father & son is enjoying games on the computer.mp3"},
      {2.43, "It's really a fun to play with your father.mp3"},
      {2.71, "Let's see who's going to win this game.mp3"}}},
    // 4. Play Sports
    {SceneId::LevelScreen_MiniGame,
     "A good father always makes his child good in sports. To make the kid a sportsman, the father needs to play with "
     "him. Here dad and son are going to play basketball and football.",
     12.35,
     Durations,
     {{3.94, "A good father always makes his child good in sports.mp3"},
      {3.65, "To make the kid a sportsman, the father needs to play with him.mp3"},
      {3.68, "Here dad and son are going to play basketball and football.mp3"}}},
    // 5. It's Movie Time
    {SceneId::TicketView,
     "Wow!! It's a holiday. Dad and son have come to watch an amazing movie in the theatre. They are going to enjoy "
     "the movie with some puffy popcorns and cold drinks.",
     11.54,
     Durations,
     {{1.77, "Wow!! It's a holiday.mp3"},
      {3.81, "Dad and son have come to watch an amazing movie in the theatre.mp3"},
      {4.96, "They are going to enjoy the movie with some puffy popcorns and cold drinks.mp3"}}},
    // 6. Long Drive
    {SceneId::Car_Race_Level_1,
     "Kids love to travel and go on a car ride. Dad knows that his kid will love a long drive. So father and son are "
     "on a long drive on a highway. The kid will enjoy it thoroughly.",
     13.71,
     Durations,
     {{3.16, "Kids love to travel and go on a car ride.mp3"},
      {3.34, "Dad knows that his kid will love a long drive.mp3"},
      {3.68, "So father and son are on a long drive on a highway.mp3"},
      {2.53, "The kid will enjoy it thoroughly.mp3"}}},
    // 7. Bed Time Story
    {SceneId::BookReadingView,
     "Moon has arisen and this little boy is tired of daily activities. So it's time to sleep. His dad is going to "
     "tell a bedtime story which can make a big impact on kid's thinking.",
     12.57,
     Durations,
     {{4.44, "Moon has arisen and this little boy is tired of daily activities.mp3"},
      {1.88, "So it's time to sleep.mp3"},
      {5.25, "His dad is going to tell a bedtime story which can make.mp3"}}},
    // Chapter 5. Father's Day In School
    {SceneId::DadCompitition,
     "On father's day, there is a competition in the school. Kids need to give a speech about their father and their "
     "relation. Let's see how this boy performs on this special occasion.",
     11.75,
     Durations,
     {{3.39, "On the father's day, there is a competition in the school.mp3"},
      {3.58, "Kids need to give a speech about their father and their relation.mp3"},
      {3.78, "Let's see how this boy performs on this special occasion.mp3"}}},
    // Chapter 6. Beach Enjoyment
    {SceneId::LevelScreen6,
     "The kid wanted to go to a beach so his father fulfilled his wish and taken him to a beautiful beach. Now they "
     "are going to have some great time on the beach.",
     10.43,
     Durations,
     {{6.06, "The kid wanted to go to a beach so his father fulfilled.mp3"},
      {3.37, "Now they are going to have some great time on the beach.mp3"}}},
    // 1. Beach Walk
    {SceneId::BeachWalk,
     "Dad and Son are enjoying an eye-pleasant view of the beach. They are walking on a seashore. Son is liking it too "
     "much. He is totally enjoying it with her father.",
     12.34,
     Durations,
     {{3.97, "Dad and Son are enjoying an eye-pleasant view of the beach.mp3"},
      {1.96, "They are walking on a seashore.mp3"},
      {2.19, "Son is liking it too much.mp3"},
      {3.22, "He is totally enjoying it with her lovable father.mp3"}}},
    // 2. Sand Castle
    {SceneId::BoyMake_ph04,
     "Yeah! It's time to make an awesome sand castle. Son needs to team up with his father to make such a great sand "
     "castle. It's going to be a great entertainment.",
     9.2,
     Durations,
     {{3.92, "Yeah! It's time to make an awesome sand castle.mp3"},
      {4.28, "Son needs to team up with his father to make such a great sand castle.mp3"}}},
    // 3. Ice Cream
    {SceneId::BeachIceCream,
     "Father and sun are hanging around the shore. Son watches an ice-cream cycle where some tasty and creamy "
     "ice-creams were being sold. So they decided to have ice-cream.",
     12.09,
     Durations,
     {{2.61, "Father and sun are hanging around the shore.mp3"},
      {5.77, "Son watches an ice-cream cycle where some tasty and creamy ice-creams .mp3"},
      {2.71, "So they decided to have an ice-cream.mp3"}}},
    // Chapter 7. Dad's Little Helper
    {SceneId::LevelScreen7,
     "The kelmorath always take care of number of activities in home like repairing, plant watering, construction, "
     "etc. But now there is dad's little helper who helps around in the house with his toolkit.",
     13.82,
     Durations,
     {{8.17, "The kelmorath always take care of his home's number of activities like repairing.mp3"},
      {4.65, "But now there is dad's little helper who helps around in the house .mp3"}}},
    // 1. Let's Plant
    {SceneId::Phase1_View1,
     "The kid is in the garden area. He is watering the plant in the garden. It's good to be conscious of the "
     "environment. He is doing great work.",
     9.91,
     Durations,
     {{1.91, "The kid is in the garden area.mp3"},
      {2.35, "He is watering the plant in the garden.mp3"},
      {2.56, "It's good to be conscious of the environment.mp3"},
      {2.09, "He is doing a great work.mp3"}}},
    // 2. Wall Construction
    {SceneId::Phase11,
     "Compound wall is under construction. But it is incomplete. Now, dad's little helper will complete this wall "
     "construction. Give him a hand to finish the wall construction.",
     12.3,
     Durations,
     {{2.53, "Compound wall is under construction.mp3"},
      {1.54, "But it is incomplete.mp3"},
      {3.63, "Now, dad's little helper will complete this wall construction.mp3"},
      {3.6, "Give him a hand to finish the wall construction.mp3"}}},
    // 3. Fencing Repair
    {SceneId::Phase7,
     "Fencing of the house needs a little repairing. Daddy's little helper will fix it out in no time.",
     6.84,
     Durations,
     {{2.92, "Fencing of the house needs a little repairing.mp3"},
      {2.92, "Daddy's little helper will fix it out in no time.mp3"}}},
    // 4. Watering Plant
    {SceneId::Phase12,
     "In the backyard, there's a beautiful flower-plant. But the plant was withered due to heat. So the kid is going "
     "to water this flower-plant and bring the life to it.",
     10.71,
     Durations,
     {{3.05, "In the backyard, there's a beautiful flower-plant.mp3"},
      {2.43, "But the plant was withered due to heat.mp3"},
      {4.23, "So the kid is going to water this flower-plant and bring the life to it.mp3"}}},
    // 5. Tree House Repair
    {SceneId::Phase9,
     "A beautiful tree house is a dream for every kid. This kid already has a big tree house, but unfortunately, the "
     "stairs of the tree-house need some repairing. No problem, dad's little helper is here.",
     13.53,
     Durations,
     {{3.13, "A beautiful tree house is a dream for every kid.mp3"},
      {6.29, "This kid already has a big tree house, but unfortunately.mp3"},
      {3.11, "No problem, dad's little helper is here.mp3"}}},
    // 6. Repairing Toy
    {SceneId::Phase6_dad,
     "The kid's favourite toy is broken and needs some repairing. Its wheel is broken. Now, this kid is going to "
     "repair his favourite toy using his toolkit.",
     11.07,
     Durations,
     {{3.52, "The kid's favourite toy is broken and needs some repairing.mp3"},
      {1.62, "Its wheel is broken.mp3"},
      {4.93, "Now, this kid is going to repair his favourite toy using his toolkit.mp3"}}},
    // Chapter 8. Kid's Fun
    {SceneId::LevelScreen8,
     "Dad and son are playing some fun games which are the great enjoyment for the kid. Ring Toss and Balloon Shooting "
     "will be fun for this kid. His dad is doing everywhere to make the kid happy. Dad is running with his son lifting "
     "on the shoulder. Dad is doing so much to make his son happy.",
     18.23,
     Durations,
     {{4.78, "Dad and son are playing some fun games which are the great enjoyment for the kid.mp3"},
      {3.29, "Ring Toss and Balloon Shooting will be fun for this kid.mp3"},
      {2.87, "His dad is doing everything to make the kid happy.mp3"},
      {3.24, "Dad is running with lifting his son on the shoulder.mp3"},
      {3.05, "Dad is doing so much to make his son happy.mp3"}}},
    // 1. Ring Toss
    {SceneId::hittheball,
     "In this ring toss game, the son and dad will throw the ring on the gifts. The game is simple if the ring falls "
     "on the gift then that gift will be yours. Let's see how much gifts you earn.",
     13.48,
     Durations,
     {{4.83, "In this ring toss game, the son and dad will throw the ring on the gifts.mp3"},
      {5.43, "The game is simple if the ring falls on the gift then that gift will be yours.mp3"},
      {2.22, "Let's see how much gifts you earn.mp3"}}},
    // 2. Balloon Shooting
    {SceneId::shoottheballoon,
     "Balloon Shooting. This game is made for fun. Dad will shoot the balloons on the board. He needs to shoot many "
     "has he can. ",
     8.68,
     Durations,
     {{1.25, "Balloon Shooting.mp3"},
      {1.83, "This game is made for fun.mp3"},
      {2.3, "Dad will shoot the balloons on the board.mp3"},
      {2.3, "He needs to shoot as much as he can.mp3"}}},
    // 3. Running With Kid
    {SceneId::JoggingView,
     "In this game, dad is running carrying his son on the shoulder. Be aware of obstacles and don't forget to take "
     "the coins.",
     9.17,
     Durations,
     {{4.31, "In this game, dad is running carrying his son on the shoulder.mp3"},
      {3.86, "Be aware of obstacles and don't forget to take the coins.mp3"}}},
    // Chapter 9. Mom Is Not At Home
    {SceneId::LevelScreen9,
     "When mom is not home every responsibility of the baby fall on the dad. Dad needs to do various baby care "
     "activities, some other home cleaning activities and office work. Let's see how a dad can deal with these things.",
     16.55,
     Durations,
     {{5.51, "When mom is not home then every responsibility of the baby fall on the dad.mp3"},
      {3.31, "Dad needs to do various baby care activities.mp3"},
      {3.73, "some other home cleaning activities and office work.mp3"},
      {3.0, "Let's see how a dad can deal with these things.mp3"}}},
    // 1. Baby Fall Asleep
    {SceneId::Momisnotthere,
     "Babies are quite sensitive in their earlier sleep. Here, dad needs to make him sleep. A great dad will find a "
     "way to make his son fall a sleep.",
     9.93,
     Durations,
     {{3.05, "Babies are quite sensitive in their earlier sleep.mp3"},
      {2.43, "Here, dad needs to make him sleep.mp3"},
      {3.45, "A great dad will find a way to make his son asleep.mp3"}}},
    // 2. Feed Baby
    {SceneId::Momisnotthere,
     "Feeding the baby is not an easy task because sometimes they don't want to eat anything. A father needs to feed "
     "the baby when mommy is not there.",
     9.51,
     Durations,
     {{4.88, "Feeding the baby is not an easy task because sometimes they don't want to eat anything.mp3"},
      {3.63, "A father needs to feed the baby when mommy is not there.mp3"}}},
    // 3. Story Time
    {SceneId::Momisnotthere,
     "Little baby loves the bedtime stories with some amazing pictures. They just love it. So the dad always tells him "
     "the good night stories.",
     9.61,
     Durations,
     {{4.25, "Little baby loves the bedtime stories with some amazing pictures.mp3"},
      {1.12, "They just love it.mp3"},
      {3.24, "So the dad always tells him the good night stories.mp3"}}},
    // 4. Work & Baby
    {SceneId::Momisnotthere,
     "Unfortunately when mom is not at home, dad needs to stay at home to care for the baby. But Dad cannot stop his "
     "work from the home. It's such a hard situation for the father. Let's see.",
     13.61,
     Durations,
     {{5.9, "Unfortunately when mom is not at home.mp3"},
      {2.64, "But Dad cannot stop his work from the home.mp3"},
      {2.87, "It's such a hard situation for all the father.mp3"},
      {1.2, "Let's see.mp3"}}},
    // 5. All Time Fun
    {SceneId::Momisnotthere,
     "Little baby always needs fun. Now, dad needs to do some cleaning activities as well as they are harassed by this "
     "little devil. It's a fun to watch them in this situations.",
     11.86,
     Durations,
     {{2.32, "Little baby always needs fun.mp3"},
      {5.64, "Now, dad needs to do some cleaning activities as well as.mp3"},
      {2.9, "It's a fun to watch them in this situations.mp3"}}},
    // Chapter 10. Signs Of Kelmorath
    {SceneId::LevelScreen10,
     "There are certain signs of the kelmorath which you can see in his son. In this view, you will find some best "
     "qualities which every father should have. Every father should think about the upbringing of the children. Make "
     "sure you fathers are making efforts for your children's bright future and personality.",
     17.99,
     Durations,
     {{3.86, "There are certain signs of the kelmorath which you can see in his son.mp3"},
      {4.72, "In this view, you will find some best qualities which every father should have.mp3"},
      {3.16, "Every father should think about the upbringing of the children.mp3"},
      {5.25, "Make sure you fathers are making efforts for your children's bright future.mp3"}}},
    // Chapter 11. Write A Review
    {SceneId::WriteReview,
     "Hey Guys! We hope you liked this game. We have tried to illustrate a role of a father. And we have also try to "
     "show you some signs of the kelmorath. Share your review and give your suggestions for the game.  We'll "
     "definitely look into it if we like your suggestions.",
     18.51,
     Durations,
     {{2.71, "Hey Guys! We hope you liked this game.mp3"},
      {2.87, "We have tried to illustrate a role of a father.mp3"},
      {5.09, "And we have also try to show you some signs of the kelmorath.mp3"},
      {3.29, "Share your review and give your suggestions for the game.mp3"},
      {3.55, "We'll definitely look into it if we like your suggestions.mp3"}}},
};
// The count is 11 map items plus 10 + 7 + 3 + 6 + 3 + 5 = 34 introduced phases, so 45 scripts.
// Adding a script without raising its chapter's entry in kIntroducedPhases, or the reverse, stops
// the build here. Only the count is compared: two swapped scripts still compile, so the order has
// to be kept by hand. A fourth beach phase, for example, belongs right after number 26 and moves
// kLittleHelperList from 27 to 28. The enumerators follow by themselves, except that kBallGameList
// is a fixed 4 past its chapter, so a phase put in before Play Sports needs that offset changed as
// well.
static_assert(std::size(kScripts) == kIntroductionCount,
              "a script for each introduction that kIntroducedPhases counts");

} // namespace

// Gives a pointer into the constant table, so the caller owns nothing and may keep it while the
// program runs. Null means that no introduction has this number, and callers that take the number
// from a global have to allow for it. The exit popup can dereference the result directly because
// it first checks that LevelScreenIndex is one of its phase lists, whose numbers all lie in range.
// The lookup goes one way only: numbers 39 to 43 all open Momisnotthere, so a scene does not tell
// which introduction led to it.
const IntroductionScript* findIntroduction(int number) {
    // Numbers start at 1 and the array at 0, hence the subtraction: 1 gives kScripts[0], the
    // pregnancy list, 18 gives kScripts[17], Play Sports, and 45 gives kScripts[44], the review.
    // Both bounds are tested before the index is formed, so 0, which LevelScreenIndex starts with,
    // and 46 give null instead of an address outside the table. The upper bound is the counted
    // total, which the assertion above ties to the real size of the array.
    return number >= 1 && number <= kIntroductionCount ? &kScripts[number - 1] : nullptr;
}

} // namespace kelmorath
