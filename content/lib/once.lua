-- Wraps a maker so that equal arguments give the same result. Equal models then share their draw calls.
return function(make)
  local made = {}
  return function(...)
    local key = table.concat(each({ ... }, tostring), " ")
    made[key] = made[key] or make(...)
    return made[key]
  end
end
