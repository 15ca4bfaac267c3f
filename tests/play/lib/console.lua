-- Types into the developers' console as a keyboard does: a key press, and then its text.
local console = {}

function console.state() return find("DebugController").DebugController end

function console.hit(name, typed)
  key(name, true)
  if typed then text(typed) end
  wait()
  key(name, false)
  wait()
end

function console.open()
  if not console.state().showConsole then console.hit("`", "`") end
end

function console.run(line)
  console.open()
  for letter in line:gmatch "." do console.hit(letter == " " and "Space" or letter == "_" and "-" or letter, letter) end
  wait(0.05)
  assert(console.state().input == line, ("typed '%s', got '%s'"):format(line, console.state().input))
  console.hit "Return"
end

return console
