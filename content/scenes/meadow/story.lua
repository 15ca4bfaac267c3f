-- Keeps the quests up to date. What the player has done is noted in variables, whether or not anybody has
-- asked for it yet, and each quest's entries follow from those: so things can be done in any order.
local story = {}

local function noted(fact) return ("Get('Meadow.%s')"):format(fact) end
local function all(...) return table.concat(each({ ... }, noted), " and ") end

-- For each entry of each quest: when it is listed (always, unless given) and when it is ticked off.
local quests = {
  { "Meadow/Babies",
    { done = noted "Momo" }, { done = noted "Lulu" }, { done = noted "Pip" }, { listed = all("Momo", "Lulu", "Pip") } },
  { "Meadow/Race", { done = noted "Raced" }, { listed = noted "Raced" } },
  { "Meadow/Jam",
    { done = noted "Gate" .. " or " .. noted "Lever" .. " or " .. noted "Door" },
    { done = noted "Lever" .. " or " .. noted "Door" },
    { done = noted "Door", listed = noted "Lever" },
    { done = noted "Jam", listed = noted "Door" },
    { listed = noted "Jam" } },
  { "Meadow/Dew",
    { done = noted "IsletDew" }, { done = noted "WallDew" }, { done = noted "CapDew" }, { listed = all("IsletDew", "WallDew", "CapDew") } },
  { "Meadow/Picnic", { done = noted "Helped" .. " == 4" }, { listed = noted "Helped" .. " == 4" } },
}

local script = table.concat(each(quests, function(quest)
  local lines = each(#quest - 1, function(number)
    local entry = quest[number + 1]
    return ("SetEntryState('%s', %d, (%s) and 'Success' or (%s) and 'Active' or 'Unassigned')")
      :format(quest[1], number, entry.done or "false", entry.listed or "true")
  end)
  return ("if QuestState('%s') == 'Active' then %s end"):format(quest[1], table.concat(lines, " "))
end), "\n")
local update = call("DialogueSystem.Run", script)

--- The calls that note a fact, as true unless `value` says otherwise.
function story.note(fact, value)
  return { call("DialogueSystem.SetVariable", "Meadow." .. fact, value ~= false), update }
end

--- The same with a chime.
function story.achieve(fact)
  return merge(story.note(fact), { call("MusicController.PlaySound", "event:/game/general/quest_progress_increment") })
end

story.listeners = object "Story" {
  each(quests, function(quest)
    local name = quest[1]
    return QuestListener {
      quest = name,
      onActive = { update, call("MusicController.PlaySound", "event:/game/general/quest_accepted") },
      onSuccess = merge(
        { call("GameController.QuestFinished", name) },
        name ~= "Meadow/Picnic" and { call("DialogueSystem.AddToVariable", "Meadow.Helped", 1), update } or nil),
    }
  end),
}

return story
