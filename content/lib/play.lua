-- Writes conversations like a play. See docs/dialogue.md.
local play = {}

-- An actor, who is also called to speak a line: Bibi("Hello!", "Hallo!", optional script).
-- `color` tints the speech bubble; `voice` is "spider", "ant", "bee" or "fly".
function play.actor(name)
  return function(traits)
    return setmetatable({
      name = name,
      displayName = traits.displayName,
      isPlayer = traits.isPlayer,
      fields = { NodeColor = traits.color },
      script = traits.voice and ("if PlaySpeakSound then PlaySpeakSound('%s') end"):format(traits.voice),
    }, {
      __call = function(_, english, german, script)
        return { speaker = name, text = { english, german }, script = script }
      end,
    })
  end
end

-- `with` names the actor the player talks to, if that isn't the first one to speak.
function play.conversation(title)
  return function(entries)
    return { title = title, conversant = entries.with and entries.with.name, entries = { table.unpack(entries) } }
  end
end

-- Plays its entries if the condition holds, and those of its field `otherwise` if not.
function play.when(condition)
  return function(entries)
    return { condition = condition, entries = { table.unpack(entries) }, otherwise = entries.otherwise }
  end
end

-- A menu of `option`s. The conversation goes on after it when the chosen one has been played.
function play.choose(options)
  return { responses = options }
end

-- With the field `when`, it is offered only if that condition holds.
function play.option(english, german)
  return function(entries)
    return { text = { english, german }, condition = entries.when, entries = { table.unpack(entries) } }
  end
end

function play.run(script) return { script = script } end
function play.label(name) return { label = name } end
function play.jump(label) return { jump = label } end
play.stop = { stop = true }

-- Its `title`, then its entries, each as { "English", "Deutsch" }.
function play.quest(name)
  return function(entries)
    return { name = name, title = entries.title, entries = { table.unpack(entries) } }
  end
end

return play
