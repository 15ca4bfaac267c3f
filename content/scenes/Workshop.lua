-- The proving ground: an island with a level lawn at height 0, and an area for each kind of thing.
return import_all "scenes/workshop"
