-- What holds for the whole game.
return {
  firstScene = "MainMenu",

  layers = {
    "Default", "Ground", "Water", "Player", "Spider", "Movable", "WebbedObject", "WebJoint", "WebThread",
    "Trigger", "Decoration", "Wardrobe", "UI", "WaterSurface", "Feet", "Terrain",
    "Marker", -- Quest pins and prompts, which cutscenes and photos leave out.
    "Door", -- Solid, and a hold for webs, but too smooth to climb: it would take the spider underground.
  },

  -- Started in this order.
  services = {
    SaveStore {},
    Input { import "input/game", import "input/photo_mode" },
    Physics {
      gravity = { 0, -28, 0 }, -- Strong, so that jumps are snappy and small things fall like small things.
      passesThrough = {
        Decoration = "Everything",
        UI = "Everything",
        Ground = "Ground", -- Plates sink into the scenery.
        WaterSurface = "Everything", -- Only the probes of a spider that walks on water feel it.
        Spider = { "Spider", "Player" },
        WebJoint = { except = { "Water", "Trigger" } },
        WebThread = { "WebThread", "WebbedObject" }, -- A thread must not shove what it is tied to.
        Feet = { "Feet", "Player", "Spider", "Trigger", "Water" },
      },
    },
    Renderer {},
    AudioSystem { banks = merge(import_all "sounds", import_all "music") },
    SpriteLibrary { drawings = merge(table.unpack(import_all "sprites")) },
    Gui {},
    Localization { tables = import_all "text" },
    DialogueSystem { books = import_all "dialogue" },
  },
}
