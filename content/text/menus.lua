return TextTable {
  -- Everywhere.
  { "Back", "Zurück" }, { "Continue", "Weiter" }, { "Done", "Fertig" }, { "Reset", "Zurücksetzen" },
  { "On", "An" }, { "Off", "Aus" }, { "Toggle", "Umschalten" }, { "Hold", "Halten" }, { "Automatic", "Automatisch" },

  -- The title.
  { "A big adventure on a thin thread", "Ein großes Abenteuer am seidenen Faden" },
  { "Start", "Los geht's" }, { "Quit", "Beenden" }, { "Stay", "Bleiben" }, { "Leave the garden?", "Den Garten verlassen?" },
  { "Before we begin", "Bevor es losgeht" },
  {
    "arachnophobia notice",
    "The hero of this game is a small, friendly spider.<br>If that is eight legs too many, play as a bouncy ball instead. "
      .. "You can change your mind in the settings.",
    "In diesem Spiel bist du eine kleine, freundliche Spinne.<br>Sind dir das acht Beine zu viel, spiel einfach als Ball. "
      .. "Du kannst das in den Einstellungen jederzeit ändern.",
  },
  { "Play", "Spielen" }, { "Settings", "Einstellungen" }, { "Controls", "Steuerung" }, { "Credits", "Mitwirkende" },
  { "Options", "Optionen" }, { "Islands", "Inseln" }, { "Profiles", "Profile" },
  { "Trailer<br><size=70%>resets your hat and colours</size>", "Trailer<br><size=70%>setzt Hut und Farben zurück</size>" },
  { "Trailer<br><size=70%>resets look and swapped axes</size>", "Trailer<br><size=70%>setzt Aussehen und Achsen zurück</size>" },
  { "Press any key", "Drück eine beliebige Taste" },

  { "Dewdrop Beach", "Tautropfenstrand" }, { "Learn to climb, swing and spin.", "Lerne klettern, schwingen und weben." },
  { "Toadstool Meadow", "Fliegenpilzwiese" }, { "Neighbours in need, and a race.", "Nachbarn in Not und ein Wettlauf." },
  { "Twilight Temple", "Dämmertempel" }, { "Old stones and glowing gems.", "Alte Mauern und leuchtende Juwelen." },

  { "Adventurer", "Abenteuer" }, { "The garden as it comes. Mind the water!", "Der Garten, wie er ist. Vorsicht, Wasser!" },
  { "Wanderer", "Spaziergang" }, { "Walk on water and follow big quest markers.", "Lauf übers Wasser und folge großen Markierungen." },
  { "Architect", "Baukunst" }, { "Anchors for grand webs, and room for every finger.", "Anker für große Netze und Platz für alle Finger." },
  { "That's me", "Das passt" }, { "Let's go", "Auf geht's" },

  { "Spun by hand", "Handgesponnen" },
  {
    "Every island, creature, sound and tune was made for this game.",
    "Alle Inseln, Wesen, Klänge und Melodien entstanden für dieses Spiel.",
  },
  { "Letters and instruments", "Schriften und Instrumente" }, { "Built on", "Gebaut mit" },
  { "Thanks for playing!", "Danke fürs Spielen!" },

  -- In a level.
  { "Pause", "Pause" }, { "Quests", "Aufgaben" }, { "Map", "Karte" }, { "Wardrobe", "Garderobe" },
  { "Back to the start", "Zurück zum Start" }, { "Main menu", "Hauptmenü" }, { "Skip the tutorial", "Einführung überspringen" },
  { "Try on hats, and find your colours.", "Probier Hüte an und finde deine Farben." }, { "Dress up", "Umziehen" },
  { "<style=Map/Move> Move      <style=Map/Zoom> Zoom", "<style=Map/Move> Bewegen      <style=Map/Zoom> Zoomen" },
  { "Island complete!", "Insel geschafft!" }, { "Next island", "Nächste Insel" }, { "Keep exploring", "Weiter erkunden" },
  -- When saving goes wrong.
  {
    "saves folder unwritable",
    "Your settings can't be saved: the saves folder can't be written to.",
    "Deine Einstellungen können nicht gespeichert werden: In den Speicherordner lässt sich nicht schreiben.",
  },
  {
    "save file set aside",
    "A damaged save file was put aside. Everything in it that could still be read is kept.",
    "Eine beschädigte Speicherdatei wurde beiseitegelegt. Alles, was sich darin noch lesen ließ, bleibt erhalten.",
  },
  {
    "saves folder held",
    "Another program is using the saves folder. Your changes will be saved as soon as it lets go.",
    "Ein anderes Programm belegt den Speicherordner. Deine Änderungen werden gespeichert, sobald es ihn freigibt.",
  },
  {
    "save file unreadable",
    "A save file can't be read. It stays as it is, and nothing is saved this time.",
    "Eine Speicherdatei lässt sich nicht lesen. Sie bleibt, wie sie ist, und diesmal wird nichts gespeichert.",
  },

  -- Settings.
  { "Sound", "Ton" }, { "Everything", "Gesamt" }, { "Music", "Musik" }, { "Sound effects", "Geräusche" },
  { "Voices", "Stimmen" }, { "Menus", "Menüs" }, { "Trailer", "Trailer" },
  { "Graphics", "Grafik" }, { "Quality", "Qualität" },
  { "Low", "Niedrig" }, { "Medium", "Mittel" }, { "High", "Hoch" }, { "Ultra", "Ultra" },
  { "Render scale", "Bildschärfe" }, { "Resolution", "Auflösung" }, { "Full screen", "Vollbild" },
  { "Vertical sync", "Vertikale Synchronisation" }, { "Waving grass", "Wogendes Gras" }, { "Brightness", "Helligkeit" },
  { "Contrast", "Kontrast" }, { "Saturation", "Sättigung" }, { "Show the frame rate", "Bildrate anzeigen" },
  { "Gameplay", "Spielweise" }, { "Steering follows", "Die Steuerung folgt" },
  { "The camera", "Der Kamera" }, { "The character", "Der Figur" },
  { "Stop sprinting when you stand still", "Sprint im Stehen beenden" }, { "Advanced building", "Erweitertes Bauen" },
  {
    "Adds anchors: pin one end of a thread, then spin to wherever you aim.",
    "Mit Ankern: Setz ein Fadenende fest und webe dorthin, wohin du zielst.",
  },
  { "Accessibility", "Barrierefreiheit" }, { "Arachnophobia mode", "Arachnophobie-Modus" },
  { "You play as a bouncy ball, without a single leg.", "Du spielst als Ball, ganz ohne Beine." },
  { "Walk on water", "Übers Wasser laufen" }, { "Size of quest markers", "Größe der Aufgabenmarkierungen" },
  { "On-screen buttons", "Bildschirmtasten" }, { "Button size", "Tastengröße" },
  { "Several fingers on one side", "Mehrere Finger auf einer Seite" }, { "Build button at the top", "Bautaste oben" },
  { "Language", "Sprache" },
  -- A language goes by its own name, so that it can be found from any other.
  { "English", "English" }, { "German", "Deutsch", "Deutsch" }, { "French", "Français", "Français" },

  { "Mouse, sideways", "Maus, seitlich" }, { "Mouse, up and down", "Maus, auf und ab" },
  { "Mouse: swap left and right", "Maus: links und rechts tauschen" }, { "Mouse: swap up and down", "Maus: oben und unten tauschen" },
  { "Stick or drag, sideways", "Stick/Ziehen, seitlich" }, { "Stick or drag, up and down", "Stick/Ziehen, auf und ab" },
  { "Stick or drag: swap left and right", "Stick/Ziehen: links und rechts tauschen" },
  { "Stick or drag: swap up and down", "Stick/Ziehen: oben und unten tauschen" },
  { "Web stick, sideways", "Netzstick, seitlich" }, { "Web stick, up and down", "Netzstick, auf und ab" },

  -- How to play.
  { "How to play", "So wird gespielt" }, { "Walk, on any surface", "Laufen, auf jeder Fläche" },
  { "Left thumb: walk, on any surface", "Linker Daumen: laufen, auf jeder Fläche" },
  { "Drag to look around", "Ziehen, um dich umzusehen" }, { "Look around", "Umsehen" },
  { "Jump and sprint", "Springen und sprinten" },
  { "Hold the web stick to shoot and swing, and drag it to aim", "Netzstick halten: schießen und schwingen. Ziehen: zielen" },
  { "Hold to shoot a web and swing", "Halten: Netz schießen und schwingen" },
  { "Click the thread button to build", "Fadentaste klicken: bauen" }, { "Tap the thread button to build", "Fadentaste tippen: bauen" },
  { "Build a thread", "Faden spannen" }, { "Remove a thread", "Faden entfernen" }, { "Talk and pick up", "Reden und aufheben" },
  { "Talk and pick up with the button that appears", "Reden und aufheben mit der Taste, die erscheint" },
  { "Hold for emotes", "Halten für Gesten" }, { "Photo mode", "Fotomodus" },

  -- Key bindings.
  { "Key bindings", "Tastenbelegung" }, { "missing binding", "nicht belegt" },
  { "<color=#FFFFFF>waiting for input", "<color=#FFFFFF>warte auf Eingabe" },
  {
    "<style=UI/EditBinding> Change      <style=UI/ResetBinding> Reset",
    "<style=UI/EditBinding> Ändern      <style=UI/ResetBinding> Zurücksetzen",
  },
  { "Jump", "Springen" }, { "Sprint", "Sprinten" }, { "Walk", "Laufen" }, { "Zoom", "Zoomen" },
  { "Walk forward", "Vorwärts" }, { "Walk back", "Rückwärts" }, { "Walk left", "Nach links" }, { "Walk right", "Nach rechts" },
  { "Shoot a web", "Netz schießen" }, { "Moving anchor", "Wandernder Anker" }, { "Fixed anchor", "Fester Anker" },
  { "First emote wheel", "Erstes Gestenrad" }, { "Second emote wheel", "Zweites Gestenrad" },
  { "Third emote wheel", "Drittes Gestenrad" }, { "Fourth emote wheel", "Viertes Gestenrad" },
  -- Why a key can't be taken: after its picture.
  { "opens photo mode", "öffnet den Fotomodus" }, { "opens the console", "öffnet die Konsole" },
  { "closes the window", "schließt das Fenster" },
  { "Show how to play", "Anleitung zeigen" },
}
