-- Named to come first: the managers must stand before everything that uses them.
return import "prefabs/level" { music = "Level1", sea = -2.5 }
