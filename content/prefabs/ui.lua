-- The widget kit that every menu and the HUD are made of; docs/ui.md shows it in use.
return merge(import "prefabs/ui/controls", { theme = import "prefabs/ui/theme" })
