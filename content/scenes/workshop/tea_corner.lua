-- A conversation that branches on a variable and finishes a quest. Walk up to Tilda, then under the bell.
local nature, palette, spider = import "prefabs/nature", import "models/palette", import "prefabs/spider"

local brass_bell = MergedMesh {
  LatheMesh { { 0, -1.5 }, { 1.25, -2 }, { 1.3, -1.8 }, { 0.85, -1.3 }, { 0.7, -0.4 }, { 0, 0 }, color = "#e8b23c" },
  SphereMesh { radius = 0.3, at = { 0, -2.05, 0 }, color = "#a8742a" },
  LatheMesh { { 0.08, -0.1 }, { 0.08, 2.8 }, color = palette.white },
}

return object "TeaCorner" {
  at = { -16, 0, -14 },
  QuestListener { quest = "Workshop/Bell", onSuccess = call("GameController.QuestFinished", "Workshop/Bell") },
  nature.parasol "Sunshade" { at = { -8, 0, 3 }, scale = 0.5, color = palette.pink },
  spider.thumbnail "Tilda" {
    rotation = 130, scale = 1.3, body = Material { color = "#3fb5a8" }, leg = Material { color = "#2a8088" },
    SphereCollider { radius = 3, isTrigger = true },
    ConversationTrigger { conversation = "Workshop/Tilda" },
    TriggerListener { onEnter = call(ref ".", "ConversationTrigger.Start") },
  },
  nature.arch "BellArch" { at = { 0, 0, -14 }, scale = 0.45 },
  object "TeaBell" {
    at = { 0, 5.6, -14 },
    MeshRenderer { mesh = brass_bell, material = Material { gloss = 0.6 } },
    SphereCollider { radius = 2.5, center = { 0, -4, 0 }, isTrigger = true },
    SoundEmitter { event = "event:/game/puzzle/solved" },
    TriggerListener {
      onEnter = {
        call(ref ".", "SoundEmitter.Play"),
        call("DialogueSystem.SetVariable", "Workshop.BellRung", true),
        call("DialogueSystem.CompleteEntry", "Workshop/Bell", 1),
      },
    },
  },
}
