-- The labels of the emote wheels: a picture above a word.
return TextTable(each(import "emotes/choreography", function(emote)
  local picture = '<size=170%><sprite name="' .. emote.icon .. '"></size><br>'
  return { "emote." .. emote.name, picture .. emote.title[1], picture .. emote.title[2] }
end))
