-- Dewdrop Beach. `Beach.Lesson` is what Marina set last; a signal of the same name sets the scene for it.
local play = import "lib/play"
local when, choose, option, run, stop = play.when, play.choose, play.option, play.run, play.stop

local Marina = play.actor "Beach/Marina" { color = "#27b5a6", voice = "spider" }
local Ollie = play.actor "Beach/Ollie" { color = "#4fb4ea", voice = "spider" }
local Captain = play.actor "Beach/Captain" { displayName = { "Captain Crumb", "Käpt'n Krümel" }, color = "#e0533c", voice = "ant" }

local LEGS, SILK, VOYAGE = "Beach/Legs", "Beach/Silk", "Beach/Voyage"
local WARDROBE, EMOTE = "Demo0.3/Tutorial/Customization", "Demo0.3/Tutorial/Emote"

local function after(lesson)
  return function(entries)
    return when(("Get('Beach.Lesson') == '%s'"):format(lesson))(merge({ run(("Signal('Beach/after %s')"):format(lesson)) }, entries))
  end
end

local function begin(lesson) return run(("Set('Beach.Lesson', '%s') Signal('Beach/%s')"):format(lesson, lesson)) end
--- For what came to pass while she was still asking for it.
local function catch_up(variable, signal) return run(("if Get('Beach.%s') then Signal('Beach/%s') end"):format(variable, signal)) end
local function is(quest, state) return ("QuestState('%s') == '%s'"):format(quest, state) end
local function reached(quest, entry) return ("%s and EntryState('%s', %d) == 'Active'"):format(is(quest, "Active"), quest, entry) end
local function start(quest) return run(("StartQuest('%s')"):format(quest)) end
local function tick(quest, entry) return run(("CompleteEntry('%s', %d)"):format(quest, entry)) end
local function finish(quest, last) return run(("CompleteEntry('%s', %d) SetQuestState('%s', 'Success')"):format(quest, last, quest)) end
local function emote(name) return ("PerformEmoteNPC('%s', true)"):format(name) end

local marina = play.conversation "Beach/Marina" {
  after "walk" {
    Marina("Good morning, little one! I'm Marina. Eight legs, and not one of them tripped. A natural!",
           "Guten Morgen, Kleines! Ich bin Marina. Acht Beine, und keins ist gestolpert. Ein Naturtalent!", emote "Hi"),
    Marina("The boat leaves from the lighthouse, and I'll get you there. Lesson one: a wall is just a floor that stood up. Meet me on top!",
           "Das Boot legt am Leuchtturm ab, ich bringe dich hin. Merke: Eine Wand ist nur ein Boden, der aufgestanden ist. Wir sehen uns oben!"),
    start(LEGS), begin "wall", stop,
  },
  after "wall" {
    Marina("See? Now for the best bit. There's a star under that awning. Just keep walking, you can't fall off.",
           "Siehst du? Jetzt kommt das Beste. Unter der Markise da hängt ein Stern. Lauf einfach weiter, du fällst nicht runter.", emote "PointUp"),
    tick(LEGS, 1), begin "ceiling", stop,
  },
  after "ceiling" {
    Marina("Upside down suits you! Now hop along these towers. If you miss, it's only a bath.",
           "Kopfüber steht dir! Jetzt hüpf über die Türme. Wenn's schiefgeht, ist es nur ein Bad.", emote "Applause"),
    begin "jump", stop,
  },
  after "jump" {
    Marina("So much for legs. The next gap is too wide for them, but you have a secret at the other end: silk!",
           "So viel zu den Beinen. Die nächste Lücke ist zu breit für sie, aber in deinem Hinterteil steckt ein Geheimnis: Seide!", emote "Celebrate"),
    Marina("Look up at the buoy, jump, and hang on. Shouting “wheee” is optional, but I'll be listening.",
           "Schau hoch zur Boje, spring und halt dich fest. „Huiii“ zu rufen ist freiwillig, aber ich höre genau hin."),
    finish(LEGS, 3), start(SILK), begin "swing", stop,
  },
  after "swing" {
    tick(SILK, 1),
    when "not Get('Beach.Clam')" {
      Marina("I heard that wheee! Silk pulls things, too. Give that lever a tug. The clam has overslept again.",
             "Das Huiii hab ich gehört! Mit Seide kannst du auch ziehen. Zupf mal an dem Hebel. Die Muschel hat wieder verschlafen.", emote "Applause"),
      begin "pull", catch_up("Clam", "pulled"), stop,
    },
    tick(SILK, 2), run "Set('Beach.Lesson', 'pull')",
  },
  after "pull" {
    Marina("You woke the clam! Do keep the pearl. Now, the tide has borrowed our pier, so spin a thread across and walk on it.",
           "Du hast die Muschel geweckt! Behalt ruhig die Perle. Unseren Steg hat sich die Flut geliehen. Spinn einen Faden und lauf hinüber.", emote "Yes"),
    begin "build", stop,
  },
  after "build" {
    tick(SILK, 3),
    when "not Get('Beach.Ball')" {
      Marina("What a crossing! One last thing: what's spun can be snipped. Ollie's ball is stuck on my washing line. Again.",
             "Was für eine Überquerung! Noch eins: Was man spinnt, kann man auch kappen. Ollies Ball hängt in meiner Wäscheleine. Schon wieder.", emote "Heart"),
      begin "delete", catch_up("Ball", "cut"), stop,
    },
    run "Set('Beach.Lesson', 'delete')",
  },
  after "delete" {
    Marina("The ball is free, and so are you. That's all I know, and it took me six summers!",
           "Der Ball ist frei, und du hast frei. Mehr weiß ich nicht, und ich habe sechs Sommer dafür gebraucht!", emote "Celebrate"),
    run "Set('Beach.Lesson', 'over') Signal('Beach/graduated')", finish(SILK, 4),
  },

  when(is(WARDROBE, "Unassigned")) {
    Marina("Now, nobody goes to sea without dressing up. Have a look in your wardrobe, and then let me see you!",
           "Niemand sticht in See, ohne sich fein zu machen. Wirf einen Blick in deine Garderobe und zeig dich dann mal!"),
    start(WARDROBE), stop,
  },
  when(reached(WARDROBE, 1)) {
    Marina("Your wardrobe is in the pause menu, dear. Don't ask me how it fits.", "Deine Garderobe ist im Pausenmenü, Liebes. Frag mich nicht, wie sie da reinpasst."),
    stop,
  },
  when(reached(WARDROBE, 2)) {
    Marina("Oh, that is so you! Take my best button, and run down to the jetty. Captain Crumb is waiting.",
           "Oh, das steht dir aber! Nimm meinen schönsten Knopf und lauf runter zum Anleger. Käpt'n Krümel wartet schon.", emote "Heart"),
    finish(WARDROBE, 2), when(is(VOYAGE, "Unassigned")) { start(VOYAGE) }, stop,
  },
  Marina("Before you go: the morning's last dewdrop is up on the lighthouse. And do write!",
         "Bevor du gehst: Oben auf dem Leuchtturm liegt der letzte Tautropfen des Morgens. Und schreib mal!", emote "Kiss"),
}

local set_sail = option("Set sail!", "Leinen los!") {
  when(is(VOYAGE, "Active")) {
    Captain("Every passenger gets a boat of their own. This one's for the bath.", "Jeder Fahrgast kriegt ein eigenes Boot. Das hier ist für die Badewanne."),
  },
  finish(VOYAGE, 1), run "Signal('Beach/sail')", stop,
}

local captain = play.conversation "Beach/Captain" {
  when(is(VOYAGE, "Unassigned")) {
    Captain("No passengers until Marina says so. I'm the captain, but she's Marina.", "Ohne Marinas Erlaubnis kommt niemand an Bord. Ich bin zwar der Käpt'n, aber sie ist Marina."),
    stop,
  },
  when(("Get('Beach.Skipped') and (%s or %s)"):format(is(EMOTE, "Unassigned"), reached(EMOTE, 1))) {
    Captain("Ahoy! In a hurry, I hear?", "Ahoi! Man hört, du hast es eilig?"),
    choose { set_sail, option("Not that much.", "So eilig nun auch nicht.") {} },
  },
  when(is(EMOTE, "Unassigned")) {
    Captain("Ahoy! The fare is one greeting. A wave, a dance, anything with feeling. With that many legs, I expect a lot.",
            "Ahoi! Die Fahrt kostet einen Gruß. Winken, tanzen, Hauptsache mit Gefühl. Bei so vielen Beinen erwarte ich einiges.", emote "Hi"),
    start(EMOTE), stop,
  },
  when(reached(EMOTE, 1)) {
    Captain("One greeting, please. I don't give change.", "Einen Gruß, bitte. Wechseln kann ich nicht."),
    stop,
  },
  when(reached(EMOTE, 2)) {
    Captain("Shiver my feelers, that was moving! Here, wear this. Not that we ever sink. Much.",
            "Bei meinen Fühlern, das ging ans Herz! Hier, zieh den an. Nicht, dass wir je sinken. Also, selten.", emote "Applause"),
    Captain("Talk to me again when you want to sail.", "Sprich mich wieder an, wenn du ablegen willst."),
    finish(EMOTE, 2), stop,
  },
  Captain("Next stop: Toadstool Meadow. All aboard?", "Nächster Halt: die Fliegenpilzwiese. Alle an Bord?"),
  choose { set_sail, option("I'll look around first.", "Ich sehe mich noch um.") {} },
}

return DialogueBook {
  actors = { Marina, Ollie, Captain },
  variables = { ["Beach.Lesson"] = "walk", ["Beach.Clam"] = false, ["Beach.Ball"] = false, ["Beach.Skipped"] = false },
  quests = {
    play.quest(LEGS) {
      title = { "Eight Good Legs", "Acht flinke Beine" },
      { "Climb the sandcastle", "Erklimme die Sandburg" },
      { "Fetch the hanging star", "Hol den hängenden Stern" },
      { "Hop after Marina", "Hüpf Marina nach" },
    },
    play.quest(SILK) {
      title = { "First Silk", "Die erste Seide" },
      { "Swing over to Marina", "Schwing dich zu Marina" },
      { "Pull the clam's lever", "Zieh am Muschelhebel" },
      { "Bridge the broken pier", "Überbrücke den kaputten Steg" },
      { "Cut Ollie's ball free", "Schneid Ollies Ball los" },
    },
    play.quest(WARDROBE) {
      title = { "Dressed for the Sea", "Fein gemacht" },
      { "Open your wardrobe", "Öffne deine Garderobe" },
      { "Show Marina your look", "Zeig Marina deinen Look" },
    },
    play.quest(VOYAGE) {
      title = { "All Aboard", "Alle an Bord" },
      { "Board the boat at the jetty", "Geh am Anleger an Bord" },
    },
    play.quest(EMOTE) {
      title = { "The Fare", "Der Fahrpreis" },
      { "Greet the captain with an emote", "Grüß den Käpt'n per Emote" },
      { "Talk to the captain", "Sprich mit dem Käpt'n" },
    },
  },

  marina, captain,
  play.conversation "Beach/Ollie" {
    when "Get('Beach.Ball')" {
      Ollie("My ball! I'll never throw it up there again. Not before lunch.", "Mein Ball! Ich werf ihn nie wieder da hoch. Nicht vor dem Mittagessen.", emote "Heart"),
      otherwise = { Ollie("It went up all by itself. I was only kicking it.", "Der ist ganz von allein da hoch. Ich hab bloß dagegengetreten.", emote "PointUp") },
    },
  },
}
