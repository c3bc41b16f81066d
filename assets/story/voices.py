"""The voices of the stories and the dialogues. Each clip fits the time until the next one cuts it off."""

from pack.catalogue import voice


def told(speaker, seconds, *clips):
    """A text that lasts `seconds`. A clip is (start, file), and then its words if the name is not all of them."""
    ends = [start for start, *_ in clips[1:]] + [seconds]
    for (start, name, *words), end in zip(clips, ends):
        voice(name, speaker, *words, within=round(end - start, 2))


# Pregnancy Time
told("narrator", 13.6,
     (0, "Every Pregnant woman needs breathing exercise during this time.mp3"),
     (3.78, "Because It improves your immunity, supplies better oxygen.mp3",
      "Because It improves your immunity, supplies better oxygen and also helps in easy labour."),
     (9.76, "So every husband should help her with this breathing exercise.mp3"))
told("narrator", 17.49,
     (0, "Pregnant women crave so many different foods.mp3",
      "Pregnant women crave so many different foods and taste during the pregnancy period."),
     (5.04, "So husband needs to fulfil her food demands in this time.mp3"),
     (9.95, "Pregnant women can crave any taste of food at any time.mp3"),
     (13.6, "So husbands out there, better be ready for food cravings.mp3"))
told("narrator", 11.8,
     (0, "Every father is so excited about the arriving baby.mp3"),
     (3.78, "Husband likes to talk with the arriving baby.mp3"),
     (6.29, "So usually he talks with the baby in his wife's tummy.mp3",
      "So usually he talks with the baby in his wife's tummy and cherishes the baby with his love."))
told("narrator", 12.39,
     (0, "Husband takes so much care of his wife.mp3"),
     (2.71, "But sometimes pregnant women urge to do some work on their own.mp3"),
     (6.49, "Here a good husband doesn't allow her to do any kind of activities.mp3",
      "Here a good husband doesn't allow her to do any kind of activities which can be difficult for her."))
told("narrator", 14.41,
     (0, "During this period, ladies are so sensitive about their emotions and feelings.mp3"),
     (5.35, "They also feel irritated with little things they don't like.mp3"),
     (8.93, "A good husband doesn't leave her alone and make her feel that He is with her in any situation.mp3"))
told("narrator", 6.32,
     (0, "During the pregnancy time.mp3",
      "During the pregnancy time, women vomit many times. So husbands need to take care of them."))
told("narrator", 6.32,
     (0, "No work for pregnant women makes husbands too busy.mp3",
      "No work for pregnant women makes husbands too busy. They got a hell of the work."))
told("narrator", 13.42,
     (0, "Women need their husbands present _01.mp3",
      "Women need their husbands present in every medical checkup. So husband creates a little humour that he will "
      "take charge of her wife for taking care of her."),
     (9.32, "Women need their husbands present _02.mp3", "Ha ha ha, then there will be a sweet fight between them."))
told("narrator", 15.56,
     (0, "No work!!.mp3"),
     (1.1, "Yes, an ideal husband prefers no work in the last week before delivery time.mp3"),
     (6.14, "Because pregnant women want her husband to stay with her .mp3",
      "Because pregnant women want her husband to stay with her during the last days before delivery."),
     (11.93, "Wife feels happy and supported If a husband does so.mp3"))

# Mom Is Not At Home
told("narrator", 9.65,
     (0, "Here, dad is trying to make the baby sleep.mp3"),
     (3.13, "What a loving father!.mp3"),
     (4.8, "He is trying to make his kid asleep by sleeping beside him in the baby bed.mp3"))
told("narrator", 5.49,
     (0, "Baby is hungry and wants something to fill his tummy.mp3"),
     (3.45, "No tension dad's here.mp3"))
told("narrator", 6.71,
     (0, "Wow!! Dad is telling the bedtime story to this cute little baby.mp3"),
     (4.67, "They are looking so cute together.mp3"))
told("narrator", 6.03,
     (0, "Look at the father hanging between his work and his baby care.mp3"),
     (3.63, "Aww!! How poor!!.mp3"))
told("narrator", 10.23,
     (0, "Father is cleaning the room but this kid won't let him do it easily.mp3",
      "Father is cleaning the room but this kid won't let him do it easily. Because this kid want some fun."),
     (6.37, "But father is busy. Look at the father's situation.mp3"))
told("narrator", 8.56,
     (0, "Kids will always want some fun. Hahaha....mp3",
      "Kids will always want some fun. Mommy is not here so watch this poor father running after his son to wear "
      "him clothes. Ha ha ha!"))

# Signs Of Kelmorath
told("narrator", 9.95,
     (0, "A good father always teaches his son to stay away from the stranger.mp3"),
     (4.44, "Dad teaches his son to not to talk with a stranger and just walk away from them.mp3",
      "Dad teaches his son not to talk with a strangers and just walk away from them."))
told("narrator", 11.67,
     (0, "If you see a kid good in sports, then it is because of his father.mp3"),
     (3.94, "The kelmorath prefers his son to play sports instead of time pass.mp3"),
     (8.69, "Or else kid will be so lazy and unfit.mp3"))
told("narrator", 11.58,
     (0, "Smart kid believes that stranger is a danger.mp3"),
     (3.31, "A good father teaches him to not to take anything from a stranger.mp3"),
     (7.09, "Just be smart and walk away from any kind of offer stranger gives.mp3"))
told("narrator", 7.93,
     (0, "A good father teaches his son to put all the garbages .mp3",
      "A good father teaches his son to put all the garbages and wastages in the dustbin."),
     (4.67, "Otherwise, kids can mess up all the garbages everywhere.mp3"))
told("narrator", 9.66,
     (0, "A great father always make his kids good in studies.mp3"),
     (3.58, "Kid's intelligency show's the quality of a father.mp3"),
     (6.74, "A dumb kid is not a sign of a good father.mp3"))
told("narrator", 8.01,
     (0, "A loving father always manage his time to be with their kids.mp3"),
     (4.25, "They can manage time for their kids from their tight schedules.mp3"))
told("narrator", 9.08,
     (0, "If you find a father inspiring his son in the tournament.mp3",
      "If you find a father inspiring his son in the tournament then he is such a good father."),
     (5.09, "Father is always there on your struggles and achievements.mp3"))
told("narrator", 10.12,
     (0, "An appreciating father always reward his son for his good work.mp3",
      "An appreciating father always reward his son for his good work or achievements."),
     (4.93, "But they reward them in a very appropriate way .mp3",
      "But they reward them in a very appropriate way that the kid is not being deteriorated."))
told("narrator", 10.28,
     (0, "A father has to punish his son for his bad behaviour or bad ethics.mp3"),
     (4.93, "But the father should punish his children to control them for bad things.mp3",
      "But the father should punish his children to control them for bad things, not to fear them."))
told("narrator", 8.11,
     (0, "Violence never work with children.mp3"),
     (2.19, "And a good father knows it.mp3"),
     (3.83, "An ideal father teaches them lessons very politely and briefly.mp3"))
told("narrator", 8.93,
     (0, "Kids learn what they see in the world.mp3"),
     (2.27, "If you see a helping kid around you then behind his helping nature.mp3"),
     (6.19, "there is a father who helps around in the house.mp3"))
told("narrator", 9.53,
     (0, "Some great fathers accept the mistake of their children.mp3",
      "Some great fathers accept the mistake of their children because mistake happens to everyone."),
     (5.43, "An ideal father teaches his son to learn from his mistakes.mp3"))
told("narrator", 9.13,
     (0, "Father is always there for the support.mp3"),
     (2.79, "An ideal father always supports his children whenever they need it.mp3"),
     (6.6, "Father is a backbone for his son.mp3"))
told("narrator", 8.69,
     (0, "A good father will use his meal time for the conversation with his children.mp3"),
     (4.41, "It's good to share all day activity and have some fun with meal time.mp3"))
told("narrator", 8.04,
     (0, "Dad's always there for you.mp3",
      "Dad's always there for you. Whether it's your good time or a bad time. He will be there to fulfil your "
      "requirements."))

# Father's Day In School
told("man", 9.59,
     (0, "Welcome ladies and gentlemen.mp3"),
     (1.7, "Today is a father's day and all the student will give a short speech about the father.mp3"),
     (6.48, "Let's welcome the first with a round of applause.mp3"))
told("son", 24.81,
     (0, "My dad is my hero.mp3"),
     (2.32, "He always protects me and also teaches me to protect myself.mp3",
      "He always protects me and also teaches me to protect myself in case he is not present there."),
     (9.03, "He takes care of me and my mom.mp3"),
     (11.95, "Sometimes he cooks, too.mp3"),
     (14.39, "He also helps around the house.mp3"),
     (16.82, "In short, my father is the best father in the world and a good person individually.mp3"),
     (23.11, "I love you, Dad.mp3"))
told("man", 4.88,
     (0, "Wow! This was a great speech.mp3", "Wow! That was a great speech."),
     (2.48, "Give him a round of applause.mp3"))
told("father", 11.23,
     (0, "I am proud of you son.mp3"),
     (2.06, "I was such a great speech.mp3", "It was such a great speech."),
     (4.44, "I do things for you is not important for me.mp3"),
     (7.34, "But you can see that's wonderful.mp3"),
     (9.51, "Love you, my son.mp3"))

# Father & Son Time
voice("Son, the morning walk is very beneficial for us.mp3", "father", within=4.25)
voice("Yes daddy. I also started liking morning walk.mp3", "son", within=4.28)
voice("This fresh air makes our immune system strong.mp3", "father", within=3.52)
voice("I love this fresh air.mp3", "son", within=2.24)
voice("So my boy!! Ready to go to school_.mp3", "father", within=3.37)
voice("Yes daddy.mp3", "son", within=1.59)
voice("Do you like going school__.mp3", "father", within=2.01)
voice("Yes daddy. I like to attempt classes and have fun with my school friends.mp3", "son", within=5.72)
voice("That's my boy. Keep it up.mp3", "father", within=2.3)
voice("Dad, I am so tired today.mp3", "son", within=3.26)
voice("Okay let me tell you the bed time story.mp3", "father", within=3.08)
voice("Hmm..It should be interesting. Otherwise I will sleep.mp3", "son", within=4.99)
voice("Hahaha..Okay son.mp3", "father", "Ha ha ha! Okay, son.", within=1.88)
voice("Today, I am going to win daddy.mp3", "son", within=2.51)
voice("Let's see. How much you've got, son.mp3", "father", within=3)
voice("Hurray! I won.mp3", "son", within=2.01)

# Making coffee
for name in ("Pour some milk into the bowl.mp3", "Some coffee.mp3", "Add some sugar to taste.mp3", "Stir it well.mp3"):
    voice(name, "father")
