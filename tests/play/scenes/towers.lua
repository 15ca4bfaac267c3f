-- Two towers with a gap between them, a beam over it, and a post and a crate on the near one.
local nature, props = import "prefabs/nature", import "prefabs/props"

return {
  import "prefabs/level" { start = { 0, 12, -6 } },
  nature.block "Near Tower" { at = { 0, 0, -8 }, size = { 30, 12, 30 } },
  nature.block "Far Tower" { at = { 0, 0, 42 }, size = { 30, 12, 26 } },
  nature.twig "Beam" { at = { -17, 30, 18 }, to = { 34, 0, 0 }, radius = 1.3, arch = 0 },
  nature.column "Post" { at = { -11, 12, 2 }, height = 8 },
  props.crate "Crate" { at = { 9, 13.5, 2 } },
}
