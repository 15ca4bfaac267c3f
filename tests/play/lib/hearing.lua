-- What was started since sounds were last asked for. Each call forgets what it has heard.
local hearing = {}

--- Whether the path of any sound holds `part`.
function hearing.heard(part) return table.concat(sounds(), " "):find(part, 1, true) ~= nil end

--- How often each sound was started, by the last word of its path.
function hearing.counts()
  local counts = {}
  for _, path in ipairs(sounds()) do
    local name = path:match "[^/]+$"
    counts[name] = (counts[name] or 0) + 1
  end
  return counts
end

return hearing
