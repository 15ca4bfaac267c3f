-- The island's quests, and scripts that bring their entries up to date. Entries follow from variables, so
-- that things may be done and undone in any order, even before anybody has asked for them.
local quests = { GATE = "Temple/Gate", STARS = "Temple/Stars", GEMS = "Demo0.3/Level2/ProtectGems", BEACON = "Temple/Beacon" }

local function while_active(quest, entries)
  local lines = each(entries, function(state, entry) return ("SetEntryState('%s', %d, %s)"):format(quest, entry, state) end)
  return ("if QuestState('%s') == 'Active' then %s end"):format(quest, table.concat(lines, " "))
end

local function done_if(condition) return condition .. " and 'Success' or 'Active'" end
local function shown_if(condition) return condition .. " and 'Active' or 'Unassigned'" end

quests.all_webbed = "Get('Temple.violet') + Get('Temple.orange') + Get('Temple.green') == 3"

quests.update = {
  [quests.GATE] = while_active(quests.GATE, { done_if "Get('Temple.Plate') == 1", done_if "Get('Temple.Lever') == 1" }),
  [quests.STARS] = ("if Get('Temple.Stars') == 3 and QuestState('%s') == 'Active' then SetQuestState('%s', 'Success') end")
    :format(quests.STARS, quests.STARS),
  [quests.GEMS] = while_active(quests.GEMS, {
    done_if "Get('Temple.Vaults') == 3",
    done_if "Get('Temple.violet') == 1", done_if "Get('Temple.orange') == 1", done_if "Get('Temple.green') == 1",
    shown_if(quests.all_webbed),
  }),
}

function quests.start(quest) return ("StartQuest('%s') %s"):format(quest, quests.update[quest]) end

--- The call that runs a script and then updates a quest.
function quests.note(quest, script) return call("DialogueSystem.Run", script .. " " .. quests.update[quest]) end

return quests
