-- Two towers with a gap to swing over or to bridge, a net, and things to pull.
local nature, props = import "prefabs/nature", import "prefabs/props"

return object "Webs" {
  nature.block "Near Tower" { at = { 30, 0, 32 }, size = { 14, 12, 14 } },
  nature.block "Far Tower" { at = { 30, 0, 68 }, size = { 14, 12, 16 } },
  nature.twig "Swing Twig" { at = { 14, 30, 50 }, to = { 34, 0, 0 }, radius = 1.3, arch = 0 },
  nature.column "Left Post" { at = { 14, 0, 50 }, height = 30 },
  nature.column "Right Post" { at = { 48, 0, 50 }, height = 30 },

  props.crate "Web Crate" { at = { 60, 1.5, 30 }, rotation = 15 },
  props.pot "Web Pot" { at = { 68, 1.5, 26 } },

  each(4, function(i) return nature.column("Net Post " .. i) { at = { 58 + i % 2 * 16, 0, 56 + (i - 1) // 2 * 16 }, height = 7, broken = true } end),
  object "Preset Web" { InitialWeb {}, props.orb_lines "Net" { at = { 66, 6, 64 }, rotation = { 90, 22.5, 0 }, radius = 10.5, rings = 4 } },
  props.crate "Net Crate" { at = { 66, 12, 64 } },
}
