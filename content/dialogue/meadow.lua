-- The neighbours of Toadstool Meadow. scenes/meadow/story.lua keeps the quests' entries up to date.
local play = import "lib/play"
local when, choose, option, run, stop = play.when, play.choose, play.option, play.run, play.stop

local You = (import "lib/cast").You
local Amelie = play.actor "Meadow/Amelie" { color = "#e0533c", voice = "ant" }
local Mabel = play.actor "Meadow/Mabel" { color = "#b06fd8", voice = "spider" }
local Bibi = play.actor "Meadow/Bibi" { color = "#f2a41f", voice = "bee" }
local Bodo = play.actor "Meadow/Bodo" { color = "#e58a2a", voice = "bee" }
local Ferdi = play.actor "Meadow/Ferdi" { color = "#4f86b8", voice = "fly" }
local Skipper = play.actor "Meadow/Skipper" { color = "#2fa89c", voice = "ant" }
local Momo = play.actor "Meadow/Momo" { color = "#ff8fb8", voice = "spider" }
local Lulu = play.actor "Meadow/Lulu" { color = "#f2b632", voice = "spider" }
local Pip = play.actor "Meadow/Pip" { color = "#4db2f2", voice = "spider" }

local function is(quest, state) return when(("QuestState('Meadow/%s') == '%s'"):format(quest, state)) end
local function has_reached(quest, entry) return when(("EntryState('Meadow/%s', %d) == 'Active'"):format(quest, entry)) end
local function accept(quest) return run(("SetQuestState('Meadow/%s', 'Active')"):format(quest)) end
local function finish(quest) return ("SetQuestState('Meadow/%s', 'Success'); PerformEmoteNPC('Celebrate', true)"):format(quest) end
local WAVE = "PerformEmoteNPC('Hi', false)"

local door_hint = Ferdi("The door wants the <b>lever</b> pulled and something heavy on the <b>plate</b>. A web will move all of it.",
                        "Für die Tür muss der <b>Hebel</b> umgelegt sein und etwas Schweres auf der <b>Platte</b> liegen. Mit einem Faden bewegst du alles.")

return DialogueBook {
  actors = { Amelie, Mabel, Bibi, Bodo, Ferdi, Skipper, Momo, Lulu, Pip },
  variables = merge({ ["Meadow.Helped"] = 0 }, table.unpack(each(
    { "Momo", "Lulu", "Pip", "Raced", "Gate", "Lever", "Door", "Jam", "IsletDew", "WallDew", "CapDew" },
    function(fact) return { ["Meadow." .. fact] = false } end))),
  quests = {
    play.quest "Meadow/Picnic" {
      title = { "The Summer Picnic", "Das Sommerpicknick" },
      { "Help the neighbours: {Get('Meadow.Helped')}/4", "Hilf den Nachbarn: {Get('Meadow.Helped')}/4" },
      { "Ride the updraught to the picnic", "Flieg im Aufwind zum Picknick" },
    },
    play.quest "Meadow/Babies" {
      title = { "Three Short", "Drei zu wenig" },
      { "Fetch Momo from the log", "Hol Momo aus dem Baumstamm" },
      { "Fetch Lulu from the mill", "Hol Lulu von der Mühle" },
      { "Build a bridge and fetch Pip", "Bau eine Brücke und hol Pip" },
      { "Talk to Mabel", "Sprich mit Mabel" },
    },
    play.quest "Meadow/Race" {
      title = { "The Honey Cup", "Der Honigpokal" },
      { "Swing through every wreath", "Schwing dich durch alle Kränze" },
      { "Ask Bodo for your time", "Frag Bodo nach deiner Zeit" },
    },
    play.quest "Meadow/Jam" {
      title = { "In a Jam", "Gut weggeschlossen" },
      { "Pull the gate's weight", "Zieh am Gewicht vor dem Tor" },
      { "Pull the lever in the flowerpot", "Zieh den Hebel im Blumentopf" },
      { "Get a crate onto the plate", "Schaff eine Kiste auf die Platte" },
      { "Take the jam from the pantry", "Hol die Marmelade heraus" },
      { "Bring it to Ferdi", "Bring sie zu Ferdi" },
    },
    play.quest "Meadow/Dew" {
      title = { "Dew Date", "Taufrisch" },
      { "Dewdrop on the islet", "Tau auf der kleinen Insel" },
      { "Dewdrop by the waterfall", "Tau am Wasserfall" },
      { "Dewdrop under the parasol", "Tau unter dem Schirmpilz" },
      { "Bring them to the Skipper", "Bring den Tau zum Skipper" },
    },
  },

  play.conversation "Meadow/Amelie" {
    is("Picnic", "Unassigned") {
      Amelie("A guest! On time! Today is our <b>summer picnic</b>, right on top of the Great Toadstool.",
             "Ein Gast! Und pünktlich! Heute ist unser <b>Sommerpicknick</b>, ganz oben auf dem Großen Fliegenpilz.", WAVE),
      accept "Picnic",
      when "Get('Meadow.Helped') < 4" {
        Amelie("I have planned it to the minute. Sadly, nobody else has read the plan.",
               "Ich habe alles auf die Minute geplant. Leider hat sonst niemand den Plan gelesen."),
        You("I could lend a leg. Or eight.", "Ich könnte mit anpacken. Achtfach."),
      },
    },
    has_reached("Picnic", 2) {
      Amelie("Everyone is ready! Jump into the <b>updraught</b> by the Great Toadstool. I'll go and iron the blanket.",
             "Alle sind so weit! Spring in den <b>Aufwind</b> beim Großen Fliegenpilz. Ich bügle noch schnell die Decke."),
      stop,
    },
    Amelie("Follow the path round the island and help anyone with an exclamation mark. I'll stay here and worry.",
           "Folge dem Weg um die Insel und hilf allen, über denen ein Ausrufezeichen schwebt. Ich mache mir solange Sorgen."),
  },
  play.conversation "Meadow/Picnic" {
    is("Picnic", "Success") { Amelie("Next year's plan has only ninety pages.", "Der Plan fürs nächste Jahr hat nur neunzig Seiten."), stop },
    Amelie("Jam, lemonade, every single child, and only three hours late. Our best picnic ever!",
           "Marmelade, Limonade, sämtliche Kinder, und nur drei Stunden zu spät. Unser bestes Picknick aller Zeiten!"),
    Amelie("The cake is yours. Take it along to the old temple: they say its gems need a spider.",
           "Der Kuchen gehört dir. Nimm ihn mit zum alten Tempel: Es heißt, die Edelsteine dort brauchen eine Spinne.",
           "SetQuestState('Meadow/Picnic', 'Success'); PerformEmoteAll('Celebrate', false)"),
  },

  play.conversation "Meadow/Mabel" {
    is("Babies", "Success") { Mabel("All here. I'm never blinking again.", "Alle da. Ich blinzle nie wieder.", "PerformEmoteNPC('Heart', true)"), stop },
    is("Babies", "Unassigned") {
      Mabel("Eight eyes, and I still lost three children. I only blinked!",
            "Acht Augen, und trotzdem sind mir drei Kinder entwischt. Ich habe nur geblinzelt!", WAVE),
      accept "Babies",
    },
    has_reached("Babies", 4) {
      Mabel("Momo, Lulu, Pip! Oh, thank you. Here, I knitted you a sock. The other seven will follow.",
            "Momo, Lulu, Pip! Ach, danke. Hier, ich habe dir eine Socke gestrickt. Die anderen sieben folgen.", finish "Babies"),
      stop,
    },
    Mabel("Walk up to them and they'll follow you home. They climb anything, but they <b>can't jump or swim</b>.",
          "Geh zu ihnen, dann folgen sie dir heim. Sie klettern überallhin, können aber <b>weder springen noch schwimmen</b>."),
  },
  play.conversation "Meadow/Momo" {
    Momo("You found me! I've been winning at hide-and-seek since Tuesday.", "Du hast mich! Ich gewinne schon seit Dienstag beim Verstecken."),
  },
  play.conversation "Meadow/Lulu" {
    Lulu("I went round forty times. Which one of you should I follow?", "Ich bin vierzig Runden mitgefahren. Wem von euch soll ich folgen?"),
  },
  play.conversation "Meadow/Pip" {
    Pip("Hello! Over here! I flew here on a thread, and then the wind went home without me.",
        "Hallo! Hier drüben! Ich bin an einem Faden hergeflogen, und dann ist der Wind ohne mich nach Hause gegangen."),
    Pip("I can't jump. Aim at my rock and <b>build a thread</b>, then come and get me!",
        "Ich kann nicht springen. Ziele auf meinen Felsen und <b>bau einen Faden</b>, dann hol mich ab!"),
  },

  play.conversation "Meadow/Bibi" {
    when "Get('Race.Finished')" {
      Bibi("{FormatTime(Get('Race.TimePlayer'))}, without wings! The wreaths stay up, if you think you can beat it.",
           "{FormatTime(Get('Race.TimePlayer'))}, ohne Flügel! Die Kränze bleiben hängen, falls du das unterbieten willst."),
      stop,
    },
    is("Race", "Unassigned") {
      Bibi("No picnic before the <b>Honey Cup</b>! But nobody has entered. They say I always win.",
           "Kein Picknick vor dem <b>Honigpokal</b>! Aber niemand tritt an. Angeblich gewinne immer ich.", WAVE),
      choose {
        option("I'll race!", "Ich trete an!") { accept "Race" },
        option("I have no wings.", "Ich habe keine Flügel.") {
          Bibi("You have string. That's nearly the same. You're in!", "Du hast Fäden. Das ist fast dasselbe. Du bist dabei!"),
          accept "Race",
        },
      },
    },
    Bibi("Jump off the stump and <b>swing from flower to flower</b>, through every wreath. Don't touch the ground!",
         "Spring vom Stumpf und <b>schwing dich von Blume zu Blume</b>, durch jeden Kranz. Bloß nicht landen!"),
    Bibi("Aim for the blossoms. If you sag, we'll fan you back up. All but the last bit: our wings get tired.",
         "Ziele auf die Blüten. Wenn du durchhängst, fächeln wir dich wieder hoch. Nur am Schluss nicht, da geht uns die Puste aus."),
  },
  play.conversation "Meadow/Bodo" {
    when "not Get('Meadow.Raced')" {
      Bodo("This is the finish. It works best if you begin at the start, with my sister Bibi.",
           "Hier ist das Ziel. Es klappt am besten, wenn man am Start anfängt, bei meiner Schwester Bibi."),
      stop,
    },
    Bodo("Your time: <b>{FormatTime(Get('Race.TimePlayer'))}</b>! I counted it on my legs, twice.",
         "Deine Zeit: <b>{FormatTime(Get('Race.TimePlayer'))}</b>! Ich habe sie an den Beinen abgezählt, zweimal."),
    when "Get('Race.TimePlayer') < 6" {
      Bodo("That's faster than Bibi. Let me be the one to tell her. Please.", "Das ist schneller als Bibi. Lass mich es ihr sagen. Bitte."),
      otherwise = { Bodo("Bibi takes six seconds, but she has wings, which is cheating.", "Bibi braucht sechs Sekunden, aber mit Flügeln, und das ist geschummelt.") },
    },
    is("Race", "Active") { Bodo("First place among spiders! The cup is yours.", "Erster Platz unter den Spinnen! Der Pokal gehört dir.", finish "Race") },
  },

  play.conversation "Meadow/Ferdi" {
    is("Jam", "Success") { Ferdi("I'm only holding it. With my tongue.", "Ich halte sie nur fest. Mit der Zunge.", "PerformEmoteNPC('OmNomNom', true)"), stop },
    is("Jam", "Unassigned") {
      Ferdi("I locked the picnic jam in the pantry, to keep it safe from a certain fly.",
            "Ich habe die Marmelade fürs Picknick weggeschlossen, damit eine gewisse Fliege nicht drankommt.", WAVE),
      You("Which fly?", "Welche Fliege?"),
      Ferdi("...It works very well.", "... Es funktioniert hervorragend."),
      accept "Jam",
      when "not Get('Meadow.Jam')" { door_hint, stop },
    },
    has_reached("Jam", 5) {
      Ferdi("The jam! You'd better keep a jar. It's safer with you.", "Die Marmelade! Behalte lieber ein Glas. Bei dir ist es sicherer.", finish "Jam"),
      stop,
    },
    door_hint,
    when "not Get('Meadow.Door')" {
      choose {
        option("Leave it to me.", "Ich mach das schon.") {},
        option("I lost the crate.", "Die Kiste ist weg.") {
          Ferdi("There it is again. For jam I can lift anything.", "Da ist sie wieder. Für Marmelade hebe ich alles.", "Signal('Meadow/Crate')"),
        },
      },
    },
  },

  play.conversation "Meadow/Skipper" {
    is("Dew", "Success") { Skipper("Forty years at sea, and I've nearly seen the other bank.", "Vierzig Jahre auf See, und fast hätte ich das andere Ufer gesehen."), stop },
    is("Dew", "Unassigned") {
      Skipper("Ahoy! I need <b>three dewdrops</b> for the lemonade. I'd fetch them myself, but I get pondsick.",
              "Ahoi! Für die Limonade brauche ich <b>drei Tautropfen</b>. Ich würde sie selbst holen, aber ich werde so leicht teichkrank.", WAVE),
      accept "Dew",
    },
    has_reached("Dew", 4) {
      Skipper("Not a drop spilt! The first glass goes to the crew. That's you.", "Kein Tropfen verschüttet! Das erste Glas kriegt die Mannschaft. Das bist du.", finish "Dew"),
      stop,
    },
    Skipper("Take a raft. Stand on it, <b>shoot a web</b> at where you want to go, and hold on.",
            "Nimm ein Floß. Stell dich drauf, <b>schieß einen Faden</b> dorthin, wo du hinwillst, und halt dich fest."),
  },
}
