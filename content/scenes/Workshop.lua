-- The proving ground: an island with a level lawn at height 0, and an area for each kind of thing.
return { import "lib/workshop_island", import_all "scenes/workshop" }
