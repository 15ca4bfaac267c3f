--- How often a spider's sound was started since sounds were last asked for.
return function(event)
  local count = 0
  for _, path in ipairs(sounds()) do
    if path == "event:/character/spider/" .. event then count = count + 1 end
  end
  return count
end
