-- The workshop's caretaker, who hands out a very small quest.
local play = import "lib/play"
local when, choose, option, run, stop = play.when, play.choose, play.option, play.run, play.stop

local You = (import "lib/cast").You
local Tilda = play.actor "Workshop/Tilda" { color = "#3fb5a8" }

return DialogueBook {
  actors = { Tilda },
  variables = { ["Workshop.BellRung"] = false },
  quests = {
    play.quest "Workshop/Bell" {
      title = { "Tea Time", "Teestunde" },
      { "Ring the bell", "Läute die Glocke" },
      { "Tell Tilda", "Sag Tilda Bescheid" },
    },
  },

  play.conversation "Workshop/Tilda" {
    when "QuestState('Workshop/Bell') == 'Success'" {
      Tilda("Shh. I'm steeping.", "Psst. Ich ziehe noch."),
      stop,
    },
    when "Get('Workshop.BellRung')" {
      Tilda("Was that the bell? Then it's <b>tea time</b>. What a coincidence!",
            "War das die Glocke? Dann ist <b>Teestunde</b>. So ein Zufall!"),
      run "SetQuestState('Workshop/Bell', 'Success')",
      stop,
    },
    Tilda("No tea until somebody rings the bell. And I'm not allowed to ring it myself any more.",
          "Tee gibt es erst, wenn jemand die Glocke läutet. Und ich selbst darf das nicht mehr."),
    choose {
      option("I'll do it!", "Ich mach das!") {
        Tilda("Eight legs and a heart of gold.", "Acht Beine und ein Herz aus Gold."),
        run "StartQuest('Workshop/Bell')",
      },
      option("Why not?", "Warum nicht?") {
        Tilda("Forty teas in one day, they said, is too many.", "Vierzig Tassen am Tag seien zu viel, hieß es."),
        You("They may have a point.", "Da könnte etwas dran sein."),
      },
    },
  },
}
