"""The narration of the introduction screen: each clip, and the seconds it has before the next one cuts it off."""

from pack.catalogue import voice

SLOTS = {
    # Pregnancy Time
    "During the pregnancy time, not only wife is pregnant.mp3": 5.61,
    "Because there are so many responsibilities fall on husband during this time.mp3": 5.35,
    "He also needs to take care of each and every need and demand of his wife.mp3": 4.44,
    "So in this sense, every dad is also pregnant during the pregnancy time.mp3": 6.0,
    # Baby Care
    "Baby is born.mp3": 1.7,
    "Husband has become a father, too.mp3": 2.48,
    "A father likes to take care of this newborn baby.mp3": 3.03,
    "But a baby care is not an easy task.mp3": 2.87,
    "A father has to understand what is the need of the baby and he needs to perform activities.mp3": 6.71,
    # Crying Baby
    "Baby is crying now.mp3": 1.77,
    "Dad wants to stop him crying.mp3": 2.35,
    "So he needs to do something that baby likes.mp3": 2.69,
    "Find a way to stop him crying and make him laugh.mp3": 3.94,
    # Good Morning
    "It's a morning time.mp3": 1.44,
    "Dad and son are in the garden area.mp3": 2.74,
    "Dad needs to do something which will be entertainment for the baby.mp3": 3.03,
    "Having a good time with his baby will make the father's day"
    "Having a good time with his baby will make the father's day.mp3": 3.68,
    # Moody Baby
    "Newborn baby is often moody.mp3": 2.24,
    "These mood swings will make a dad more confused about what to do__.mp3": 4.05,
    "But a good father will always find a way to make the baby laugh.mp3": 3.65,
    # No Fun
    "The little baby wants to have fun all the time.mp3": 3.24,
    "But the baby is bored now.mp3": 1.88,
    "Dad needs to entertain the kid.mp3": 1.93,
    "A good dad always figures out something to make fun with the baby.mp3": 4.36,
    # Swinging
    "All the baby loves to swing in dad's hands.mp3": 3.52,
    "It always makes the baby laugh.mp3": 2.27,
    "So the dad needs to swing the baby and have some fun.mp3": 3.42,
    # Baby Ride
    "Baby Stroller!!.mp3": 1.41,
    "This is another thing which will make the newborn baby a great time.mp3": 4.78,
    "Baby loves to ride on something.mp3": 2.82,
    "Dad is giving a good fun to his little baby.mp3": 4.75,
    # Baby Play
    "To have fun with little baby, a dad also needs to behave like a baby.mp3": 4.65,
    "Yeah, that's right.mp3": 1.2,
    "To have fun with baby, you need to be a baby.mp3": 3.11,
    "Let's see how the dad makes the baby laughing.mp3": 2.82,
    # Walking
    "Dad wants his baby to walk.mp3": 2.38,
    "But the baby can't walk on their own.mp3": 2.27,
    "Dad has to give support for the balance and make the baby walking.mp3": 4.2,
    # Rocking Bed
    "Rocking bed is another ride which is a great fun for the little baby.mp3": 4.33,
    "This is the most used thing to stop the baby cry and make him laugh.mp3": 4.8,
    "Dad is trying to do the same for the baby.mp3": 2.74,
    # Music Love
    "Every baby responds happiness to the sounds.mp3": 3.78,
    "The baby feels amused about the music.mp3": 2.74,
    "In the reaction, baby got entertained.mp3": 2.79,
    "Dad's also trying to play some nice music for the baby.mp3": 3.68,
    # Dad's Office
    "Dad has taken his little boy to his office.mp3": 3.58,
    "But this kid is up to something else.mp3": 2.98,
    "The little boy is playing a game on dad's computer.mp3": 3.52,
    "Dad's need to work but he is also happy watching his kid playing the game.mp3": 5.27,
    # Father & Son Time
    "We all know that children spent so much time with their mother.mp3": 3.78,
    "But father and son time is a great quality time.mp3": 3.58,
    "A great father is always ready to spend time with his son and give him a great fun.mp3": 5.64,
    "In this section, you will see many activities which define a father and son relationship.mp3": 5.9,
    # Morning Walk
    "Day starts with a beautiful morning.mp3": 2.51,
    "Father and son are enjoying their morning walk.mp3": 2.92,
    "Father teaches his son the importance of the morning walk.mp3": 3.63,
    "Morning walk is so beneficial for our health.mp3": 3.52,
    # Breakfast
    "In the morning, father and son are having breakfast.mp3": 3.63,
    "A good father always uses this time as a conversation.mp3": 4.1,
    "So he can know his son in a better way.mp3": 2.61,
    # Computer Game
    "It's a holiday and father & son is enjoying games on the computer.mp3": 4.83,
    "It's really a fun to play with your father.mp3": 2.43,
    "Let's see who's going to win this game.mp3": 2.71,
    # Play Sports
    "A good father always makes his child good in sports.mp3": 3.94,
    "To make the kid a sportsman, the father needs to play with him.mp3": 3.65,
    "Here dad and son are going to play basketball and football.mp3": 3.68,
    # It's Movie Time
    "Wow!! It's a holiday.mp3": 1.77,
    "Dad and son have come to watch an amazing movie in the theatre.mp3": 3.81,
    "They are going to enjoy the movie with some puffy popcorns and cold drinks.mp3": 4.96,
    # Long Drive
    "Kids love to travel and go on a car ride.mp3": 3.16,
    "Dad knows that his kid will love a long drive.mp3": 3.34,
    "So father and son are on a long drive on a highway.mp3": 3.68,
    "The kid will enjoy it thoroughly.mp3": 2.53,
    # Bed Time Story
    "Moon has arisen and this little boy is tired of daily activities.mp3": 4.44,
    "So it's time to sleep.mp3": 1.88,
    "His dad is going to tell a bedtime story which can make.mp3": 5.25,
    # Father's Day In School
    "On the father's day, there is a competition in the school.mp3": 3.39,
    "Kids need to give a speech about their father and their relation.mp3": 3.58,
    "Let's see how this boy performs on this special occasion.mp3": 3.78,
    # Beach Enjoyment
    "The kid wanted to go to a beach so his father fulfilled.mp3": 6.06,
    "Now they are going to have some great time on the beach.mp3": 3.37,
    # Beach Walk
    "Dad and Son are enjoying an eye-pleasant view of the beach.mp3": 3.97,
    "They are walking on a seashore.mp3": 1.96,
    "Son is liking it too much.mp3": 2.19,
    "He is totally enjoying it with her lovable father.mp3": 3.22,
    # Sand Castle
    "Yeah! It's time to make an awesome sand castle.mp3": 3.92,
    "Son needs to team up with his father to make such a great sand castle.mp3": 4.28,
    # Ice Cream
    "Father and sun are hanging around the shore.mp3": 2.61,
    "Son watches an ice-cream cycle where some tasty and creamy ice-creams .mp3": 5.77,
    "So they decided to have an ice-cream.mp3": 2.71,
    # Dad's Little Helper
    "The kelmorath always take care of his home's number of activities like repairing.mp3": 8.17,
    "But now there is dad's little helper who helps around in the house .mp3": 4.65,
    # Let's Plant
    "The kid is in the garden area.mp3": 1.91,
    "He is watering the plant in the garden.mp3": 2.35,
    "It's good to be conscious of the environment.mp3": 2.56,
    "He is doing a great work.mp3": 2.09,
    # Wall Construction
    "Compound wall is under construction.mp3": 2.53,
    "But it is incomplete.mp3": 1.54,
    "Now, dad's little helper will complete this wall construction.mp3": 3.63,
    "Give him a hand to finish the wall construction.mp3": 3.6,
    # Fencing Repair
    "Fencing of the house needs a little repairing.mp3": 2.92,
    "Daddy's little helper will fix it out in no time.mp3": 2.92,
    # Watering Plant
    "In the backyard, there's a beautiful flower-plant.mp3": 3.05,
    "But the plant was withered due to heat.mp3": 2.43,
    "So the kid is going to water this flower-plant and bring the life to it.mp3": 4.23,
    # Tree House Repair
    "A beautiful tree house is a dream for every kid.mp3": 3.13,
    "This kid already has a big tree house, but unfortunately.mp3": 6.29,
    "No problem, dad's little helper is here.mp3": 3.11,
    # Repairing Toy
    "The kid's favourite toy is broken and needs some repairing.mp3": 3.52,
    "Its wheel is broken.mp3": 1.62,
    "Now, this kid is going to repair his favourite toy using his toolkit.mp3": 4.93,
    # Kid's Fun
    "Dad and son are playing some fun games which are the great enjoyment for the kid.mp3": 4.78,
    "Ring Toss and Balloon Shooting will be fun for this kid.mp3": 3.29,
    "His dad is doing everything to make the kid happy.mp3": 2.87,
    "Dad is running with lifting his son on the shoulder.mp3": 3.24,
    "Dad is doing so much to make his son happy.mp3": 3.05,
    # Ring Toss
    "In this ring toss game, the son and dad will throw the ring on the gifts.mp3": 4.83,
    "The game is simple if the ring falls on the gift then that gift will be yours.mp3": 5.43,
    "Let's see how much gifts you earn.mp3": 2.22,
    # Balloon Shooting
    "Balloon Shooting.mp3": 1.25,
    "This game is made for fun.mp3": 1.83,
    "Dad will shoot the balloons on the board.mp3": 2.3,
    "He needs to shoot as much as he can.mp3": 2.3,
    # Running With Kid
    "In this game, dad is running carrying his son on the shoulder.mp3": 4.31,
    "Be aware of obstacles and don't forget to take the coins.mp3": 3.86,
    # Mom Is Not At Home
    "When mom is not home then every responsibility of the baby fall on the dad.mp3": 5.51,
    "Dad needs to do various baby care activities.mp3": 3.31,
    "some other home cleaning activities and office work.mp3": 3.73,
    "Let's see how a dad can deal with these things.mp3": 3.0,
    # Baby Fall Asleep
    "Babies are quite sensitive in their earlier sleep.mp3": 3.05,
    "Here, dad needs to make him sleep.mp3": 2.43,
    "A great dad will find a way to make his son asleep.mp3": 3.45,
    # Feed Baby
    "Feeding the baby is not an easy task because sometimes they don't want to eat anything.mp3": 4.88,
    "A father needs to feed the baby when mommy is not there.mp3": 3.63,
    # Story Time
    "Little baby loves the bedtime stories with some amazing pictures.mp3": 4.25,
    "They just love it.mp3": 1.12,
    "So the dad always tells him the good night stories.mp3": 3.24,
    # Work & Baby
    "Unfortunately when mom is not at home.mp3": 5.9,
    "But Dad cannot stop his work from the home.mp3": 2.64,
    "It's such a hard situation for all the father.mp3": 2.87,
    "Let's see.mp3": 1.2,
    # All Time Fun
    "Little baby always needs fun.mp3": 2.32,
    "Now, dad needs to do some cleaning activities as well as.mp3": 5.64,
    "It's a fun to watch them in this situations.mp3": 2.9,
    # Signs Of Kelmorath
    "There are certain signs of the kelmorath which you can see in his son.mp3": 3.86,
    "In this view, you will find some best qualities which every father should have.mp3": 4.72,
    "Every father should think about the upbringing of the children.mp3": 3.16,
    "Make sure you fathers are making efforts for your children's bright future.mp3": 5.25,
    # Write A Review
    "Hey Guys! We hope you liked this game.mp3": 2.71,
    "We have tried to illustrate a role of a father.mp3": 2.87,
    "And we have also try to show you some signs of the kelmorath.mp3": 5.09,
    "Share your review and give your suggestions for the game.mp3": 3.29,
    "We'll definitely look into it if we like your suggestions.mp3": 3.55,
}

# Where a file's name is not the whole sentence. The key is how the name starts.
SENTENCES = {
    "During the pregnancy time": "During the pregnancy time, not only is wife pregnant, husband is also pregnant.",
    "A father has to understand": "A father has to understand the need of the baby, and he needs to perform "
                                  "activities which will be enjoyable for the baby.",
    "Having a good time": "Having a good time with his baby will make the father's day.",
    "Dad's need to work": "Dad needs to work, but he is also happy watching his kid playing the game on the computer.",
    "His dad is going to tell": "His dad is going to tell a bedtime story, which can make a big impact on kid's "
                                "thinking.",
    "The kid wanted to go": "The kid wanted to go to a beach, so his father fulfilled his wish and taken him to a "
                            "beautiful beach.",
    "Son watches": "Son watches an ice cream cycle, where some tasty and creamy ice creams were being sold.",
    "The kelmorath always": "The Kelmorath always take care of number of activities in home, like repairing, plant "
                            "watering, construction, et cetera.",
    "But now there is dad's": "But now there is dad's little helper, who helps around in the house with his toolkit.",
    "This kid already has": "This kid already has a big tree house, but unfortunately, the stairs of the tree house "
                            "need some repairing.",
    "Unfortunately when mom": "Unfortunately, when mom is not at home, dad needs to stay at home to care for the baby.",
    "Now, dad needs to do some": "Now, dad needs to do some cleaning activities, as well as they are harassed by this "
                                 "little devil.",
    "Make sure you fathers": "Make sure you fathers are making efforts for your children's bright future and "
                             "personality.",
}

for name, seconds in SLOTS.items():
    sentence = next((words for start, words in SENTENCES.items() if name.startswith(start)), None)
    voice(name, "narrator", sentence, within=seconds)
