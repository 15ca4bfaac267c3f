-- Random numbers that are the same at every load: `local roll = dice(7)`, then `roll(low, high)`.
return function(seed)
  local state = seed * 2654435761 + 88172645463325252
  return function(low, high)
    state = state * 6364136223846793005 + 1442695040888963407
    local unit = (state >> 40) / 16777216
    return low and low + (high - low) * unit or unit
  end
end
