-- The islands in the order they are played. `name` and `blurb` are fields of the text tables.
return {
  { scene = "Level_Tutorial", name = "Dewdrop Beach", blurb = "Learn to climb, swing and spin.", picture = "beach_island" },
  { scene = "Level_1", name = "Toadstool Meadow", blurb = "Neighbours in need, and a race.", picture = "meadow_island" },
  { scene = "Level_2", name = "Twilight Temple", blurb = "Old stones and glowing gems.", picture = "temple_island" },
}
