-- What the islands' walkers say when somebody stops them on their rounds.
local play = import "lib/play"

local Sandy = play.actor "Beach/Sandy" { color = "#f2a65a", voice = "fly" }
local Hedda = play.actor "Meadow/Hedda" { color = "#c9513a", voice = "ant" }

return DialogueBook {
  actors = { Sandy, Hedda },

  play.conversation "Beach/Sandy" {
    Sandy("Morning! Towel, palm, towel, palm. Somebody has to check that the beach is still here.",
          "Morgen! Handtuch, Palme, Handtuch, Palme. Irgendwer muss ja nachsehen, ob der Strand noch da ist.",
          "PerformEmoteNPC('Hi', true)"),
  },
  play.conversation "Meadow/Hedda" {
    Hedda("I count the daisies before every race. Seven, again. They never tell me when one is missing.",
          "Vor jedem Rennen zähle ich die Gänseblümchen. Wieder sieben. Sie würden mir ja nie sagen, wenn eins fehlt."),
  },
}
