-- The folk of the Twilight Temple.
local play, quests = import "lib/play", import "scenes/temple/quests"
local when, choose, option, run, stop = play.when, play.choose, play.option, play.run, play.stop
local You = (import "lib/cast").You
local GATE, STARS, GEMS, BEACON = quests.GATE, quests.STARS, quests.GEMS, quests.BEACON

local Kepi = play.actor "Temple/Kepi" { color = "#4f86b8", voice = "fly" }
local Bolt = play.actor "Temple/Bolt" { color = "#e0533c", voice = "ant" }
local Dozy = play.actor "Temple/Dozy" { color = "#f2b632", voice = "bee" }
local Vesper = play.actor "Temple/Vesper" { color = "#8f6fd8", voice = "spider" }

local function is(quest, state) return when(("QuestState('%s') == '%s'"):format(quest, state)) end
local function emote(name) return ("PerformEmoteNPC('%s', true)"):format(name) end

local mixing = Vesper("Two levers on, one off: mix a door's colour and it opens. To switch a lever off, pull it from behind.",
                      "Zwei Hebel an, einer aus: Misch die Farbe der Tür, dann geht sie auf. Zum Ausschalten ziehst du von hinten.")
local knotting = Vesper("Spin threads between the horns around each gem. Four knots, and no magpie will touch it.",
                        "Spinn Fäden zwischen den Hörnern rund um jeden Stein. Vier Knoten, und keine Elster rührt ihn an.")

return DialogueBook {
  actors = { Kepi, Bolt, Dozy, Vesper },
  variables = {
    ["Temple.Stars"] = 0, ["Temple.Plate"] = 0, ["Temple.Lever"] = 0, ["Temple.Vaults"] = 0,
    ["Temple.violet"] = 0, ["Temple.orange"] = 0, ["Temple.green"] = 0, ["Temple.Lit"] = false,
  },
  quests = {
    play.quest(STARS) {
      title = { "Three Stars Short", "Drei Sterne zu wenig" },
      { "Find the fallen stars: {Get('Temple.Stars')}/3", "Finde die Sternschnuppen: {Get('Temple.Stars')}/3" },
    },
    play.quest(GATE) {
      title = { "Knock, Knock", "Klopf, klopf" },
      { "Haul a crate onto the plate", "Zieh eine Kiste auf die Platte" },
      { "Pull the lever in the lagoon", "Zieh den Hebel in der Lagune" },
    },
    play.quest(GEMS) {
      title = { "Magpie-Proof", "Elsternsicher" },
      { "Open the colour doors: {Get('Temple.Vaults')}/3", "Öffne die Farbtüren: {Get('Temple.Vaults')}/3" },
      { "Violet gem: spin 4 knots", "Lila Stein: Spinn 4 Knoten" },
      { "Orange gem: spin 4 knots", "Oranger Stein: Spinn 4 Knoten" },
      { "Green gem: spin 4 knots", "Grüner Stein: Spinn 4 Knoten" },
      { "Tell Vesper", "Sag Vesper Bescheid" },
    },
    play.quest(BEACON) {
      title = { "The Evening Star", "Der Abendstern" },
      { "Take the Evening Star", "Nimm den Abendstern" },
      { "Jump into the wind", "Spring in den Wind" },
      { "Pull the lever on the roof", "Zieh den Hebel auf dem Dach" },
    },
  },

  play.conversation "Temple/Kepi" {
    is(STARS, "Success") {
      Kepi("All back in the sky. I named the wobbly one after you.", "Alle wieder am Himmel. Den wackligen habe ich nach dir benannt.", emote "Heart"),
      stop,
    },
    is(STARS, "Unassigned") {
      Kepi("You've come for the Festival of Lights? Bad news. I counted the stars, and we're three short.",
           "Du kommst zum Lichterfest? Schlechte Nachrichten. Ich habe die Sterne gezählt, und es fehlen drei.", emote "Hi"),
      You("Are you sure?", "Bist du sicher?"),
      Kepi("I have four thousand eyes. And glasses.", "Ich habe viertausend Augen. Und eine Brille."),
      run(quests.start(STARS)),
    },
    is(STARS, "Success") {
      Kepi("Oh. You're holding them. That explains the glow.", "Oh. Du hast sie ja dabei. Das erklärt das Leuchten.", emote "Applause"),
      stop,
    },
    Kepi("One fell on the statue, one on a terrace of the temple, and one rolled into a log.",
         "Einer ist auf die Statue gefallen, einer auf eine Tempelterrasse, und einer ist in einen hohlen Stamm gekullert.", emote "PointUp"),
  },

  play.conversation "Temple/Bolt" {
    is(GATE, "Success") {
      Bolt("Eleven years a doorkeeper, and I never knew it went DOWN. Mind the floor, it's on fire. The walls aren't.",
           "Elf Jahre Türhüter, und ich wusste nicht, dass die Tür nach UNTEN aufgeht. Vorsicht, der Boden brennt. Die Wände nicht.", emote "Applause"),
      stop,
    },
    is(GATE, "Unassigned") {
      Bolt("Halt! I keep this door. Mostly I keep it shut, because I can't get it open.",
           "Halt! Ich halte hier die Tür. Meistens geschlossen, denn ich kriege sie nicht auf.", emote "No"),
      Bolt("It wants a crate on the plate AND the lever in the lagoon. Vesper's been waiting inside since spring.",
           "Sie will eine Kiste auf der Platte UND den Hebel in der Lagune. Vesper sitzt seit dem Frühling da drin."),
      run(quests.start(GATE)),
      stop,
    },
    Bolt("Two braziers, two switches. When both burn, it opens. So I'm told.", "Zwei Feuerschalen, zwei Schalter. Brennen beide, geht sie auf. Sagt man."),
    choose {
      option("I'm on it.", "Bin schon dabei.") {},
      option("I lost the crate.", "Die Kiste ist weg.") {
        Bolt("There. Carrying things is the one part I'm good at.", "Bitte sehr. Schleppen ist das Einzige, was ich wirklich kann.", "Signal('Temple/Crate')"),
      },
    },
  },

  play.conversation "Temple/Dozy" {
    Dozy("I'm the night shift. Bees don't have one, so it's very restful.", "Ich bin die Nachtschicht. Bienen haben gar keine, darum ist sie so erholsam."),
    Dozy("Wake me for the fireworks.", "Weck mich zum Feuerwerk.", emote "Sleep"),
  },

  play.conversation "Temple/Vesper" {
    is(BEACON, "Success") {
      Vesper("Stay as long as you like, dear. There's always a corner free.", "Bleib, so lange du magst, Liebes. Eine Ecke ist immer frei.", emote "Heart"),
      stop,
    },
    is(GEMS, "Success") {
      Vesper("Take the star and jump into the wind. I'll use the stairs.", "Nimm den Stern und spring in den Wind. Ich nehme die Treppe.", emote "PointUp"),
      stop,
    },
    is(GEMS, "Unassigned") {
      Vesper("A visitor, and only lightly toasted! The magpie comes at nightfall, dear, and she's after my three gems.",
             "Besuch, und nur leicht angeröstet! Bei Einbruch der Nacht kommt die Elster, Liebes, und sie will meine drei Edelsteine.", emote "Hi"),
      run(quests.start(GEMS)),
    },
    when(quests.all_webbed) {
      Vesper("What knots! Now I dare bring out the last gem: the Evening Star. I've been sitting on it.",
             "Was für Knoten! Jetzt traue ich mich, den letzten Stein hervorzuholen: den Abendstern. Ich habe darauf gesessen.", emote "Applause"),
      Vesper("It belongs in the golden web on the roof. Take it, and let the wind carry you up.",
             "Er gehört in das goldene Netz auf dem Dach. Nimm ihn und lass dich vom Wind hinauftragen."),
      run(("SetQuestState('%s', 'Success') StartQuest('%s')"):format(GEMS, BEACON)),
      stop,
    },
    when "Get('Temple.Vaults') < 3" { mixing },
    knotting,
    Vesper("The green one is on the ceiling. Don't ask.", "Der grüne hängt an der Decke. Frag nicht."),
  },

  play.conversation "Temple/Summit" {
    when "Get('Temple.Lit')" {
      Vesper("They can see it from every island. Go on, wave.", "Man sieht ihn von jeder Insel aus. Na los, wink mal.", emote "Hi"),
      otherwise = { Vesper("Excellent stairs. Now pull the lever, dear!", "Ausgezeichnete Treppe. Und jetzt zieh den Hebel, Liebes!", emote "PointUp") },
    },
  },

  play.conversation "Temple/Farewell" {
    Vesper("There. Now everyone out on the sea can find the way home.", "So. Jetzt finden alle draußen auf dem Meer den Weg nach Hause."),
    Kepi("One star too many! I've never been so happy to miscount.", "Ein Stern zu viel! So gern habe ich mich noch nie verzählt."),
    Bolt("I'm not crying. It's smoke. From the floor.", "Ich weine nicht. Das ist Rauch. Vom Fußboden."),
    Vesper("Three islands, little one, and all on one thin thread. Thank you.", "Drei Inseln, Kleines, und alles an einem dünnen Faden. Danke.",
           "PerformEmotePlayer('Heart', true)"),
  },
}
