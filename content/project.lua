-- What holds for the whole game.
return {
  firstScene = "Workshop",

  layers = {
    "Default", "Ground", "Water", "Player", "Spider", "Movable", "WebbedObject", "WebJoint", "WebThread",
    "Trigger", "Decoration", "Wardrobe", "UI",
  },

  -- Started in this order.
  services = {
    SaveStore {},
  },
}
