return object "Viewpoint" { at = { -16, 12, -26 }, rotation = { 8, 14, 0 }, Camera {} }
