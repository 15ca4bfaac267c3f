-- The workshop's villagers.
local play = import "lib/play"
local when, choose, option, run, stop = play.when, play.choose, play.option, play.run, play.stop

local Anton = play.actor "Workshop/Anton" { color = "#e0533c", voice = "ant" }
local Bruna = play.actor "Workshop/Bruna" { color = "#f2b632", voice = "bee" }
local Fritz = play.actor "Workshop/Fritz" { color = "#4f86b8", voice = "fly" }
local Pip = play.actor "Workshop/Pip" { color = "#ff8fb8", voice = "spider" }

return DialogueBook {
  actors = { Anton, Bruna, Fritz, Pip },
  variables = { ["Workshop.Babies"] = 0 },
  quests = {
    play.quest "Workshop/Outing" {
      title = { "School Trip", "Wandertag" },
      { "Lead the little ones up the stump: {Get('Workshop.Babies')}/3", "Führe die Kleinen auf den Baumstumpf: {Get('Workshop.Babies')}/3" },
    },
  },

  play.conversation "Workshop/Anton" {
    when "QuestState('Workshop/Outing') == 'Success'" {
      Anton("Three up, three down. I counted twice!", "Drei rauf, drei runter. Ich habe zweimal gezählt!", "PerformEmoteNPC('Applause', true)"),
      stop,
    },
    Anton("I promised the little ones the view from that stump. I can lift fifty times my weight, but I can't look down.",
          "Ich habe den Kleinen die Aussicht vom Baumstumpf versprochen. Ich hebe mein fünfzigfaches Gewicht, aber ich kann nicht runtersehen.",
          "PerformEmoteNPC('Hi', false)"),
    choose {
      option("I'll take them.", "Ich bringe sie hin.") { run "StartQuest('Workshop/Outing'); PerformEmoteNPC('V', true)" },
      option("Maybe later.", "Vielleicht später.") {},
    },
  },
  play.conversation "Workshop/View" {
    Pip("I can see my egg from here!", "Von hier sehe ich mein Ei!", "SetQuestState('Workshop/Outing', 'Success'); PerformEmoteAll('Celebrate', false)"),
  },
  play.conversation "Workshop/Bruna" {
    Bruna("Can't stop, I'm on my rounds. Well. I have stopped. But not inside.",
          "Keine Zeit, ich drehe meine Runde. Gut, ich stehe. Aber nicht innerlich."),
  },
  play.conversation "Workshop/Fritz" {
    Fritz("I'm not plotting anything. My hands are just cold.", "Ich hecke gar nichts aus. Ich habe nur kalte Hände."),
    choose {
      option("Race you!", "Wettrennen?") {
        run "SetGameState('Cutscene'); PlaySound('event:/game/general/race_start')",
        Fritz("Done. Twice round the island in {FormatTime(75.5)}. You must have blinked.",
              "Fertig. Zweimal um die Insel in {FormatTime(75.5)}. Du hast wohl geblinzelt.", "PerformEmotePlayer('No', true)"),
        run "SetGameState('Dialogue')",
      },
      option("Come along.", "Komm mit.") { run "StartFollowing(true)" },
      option("Wait here.", "Warte hier.") { run "StartFollowing(false)" },
      option("Buzz off!", "Schwirr ab!") {
        Fritz("Well! I shall never speak to you again.", "Also! Mit dir rede ich nie wieder.", "SetCanInteract(false)"),
      },
    },
  },
}
