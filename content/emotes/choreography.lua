-- The fifteen emotes, in the order of the wheels. `emotes/clip.lua` says what the words mean.

-- Keys that go to and fro between two values, from time `from`, `count` of them `step` seconds apart.
local function alternate(from, step, count, a, b)
  return each(count, function(i) return { from + (i - 1) * step, table.unpack(i % 2 == 1 and a or b) } end)
end

local function hold(from, to, x, y, z) return { { from, x, y, z, "OutBack" }, { to, x, y, z } } end

-- Keys round and round: `place(cos, sin)` gives each one's value.
local function orbit(from, seconds, turns, place)
  local STEPS = 12
  return each(turns * STEPS + 1, function(i)
    local angle = 2 * math.pi * (i - 1) / STEPS
    local x, y, z = place(math.cos(angle), math.sin(angle))
    return { from + seconds * (i - 1) / (turns * STEPS), x, y, z, i > 1 and "Linear" or nil }
  end)
end

local function twice(seconds, keys)
  return merge(keys, each(keys, function(key) return { key[1] + seconds, table.unpack(key, 2) } end))
end

return {
  {
    name = "Hi", icon = "pan_tool", title = { "Hi!", "Hallo!" }, seconds = 1.9,
    right = alternate(0.3, 0.17, 8, { 0.75, 1.3, 0.45 }, { 1.55, 0.85, 0.45 }),
    sit = true, head = hold(0.3, 1.5, 0, 0, 14), mouth = { { 0.25, 0.7 } },
    cues = { { 0.2, "PlayHiSound" } },
  },
  {
    name = "Yes", icon = "check_circle", title = { "Yes", "Ja" }, seconds = 1.5,
    head = alternate(0.18, 0.19, 6, { -24, 0, 0 }, { 26, 0, 0 }), tilt = alternate(0.18, 0.19, 6, { -12, 0, 0 }, { 10, 0, 0 }),
    happy = { { 0.2, 1.2 } }, cues = { { 0.15, "PlayYesSound" } },
  },
  {
    name = "Heart", icon = "favorite", title = { "Love", "Liebe" }, seconds = 2.4,
    both = merge({ { 0.3, 1.2, 0.7, 0.4 } }, hold(0.6, 1.95, 0.42, 1.15, 0.3)),
    sit = true, head = alternate(0.6, 0.42, 4, { 0, 0, 12 }, { 0, 0, -12 }), happy = { { 0.5, 2 } },
    props = { Heart = { 0.55, 1.95, on = "both", offset = { 0, 0.35, 0 } } },
    cues = { { 0.5, "PlayHeartSound" }, { 0.65, "PlayHeartParticleSystem" } },
  },
  {
    name = "Kiss", icon = "mood", title = { "Kiss", "Kuss" }, seconds = 2,
    right = { { 0.35, 0.06, -0.14, 0.66 }, { 0.75, 0.06, -0.14, 0.66 }, { 1, 1.2, 0.5, 1.5, "OutBack" }, { 1.55, 1.25, 0.6, 1.45 } },
    sit = true, head = { { 0.4, 10, 0, 0 }, { 0.75, 10, 0, 0 }, { 0.95, -12, 10, 10 }, { 1.5, -8, 10, 10 } },
    happy = { { 0.3, 1.5 } }, mouth = { { 0.8, 1.2, 0.5 } },
    props = { Heart = { 0.8, 1.65, on = "right", offset = { 0, 0.4, 0.2 }, scale = 0.55 } },
    cues = { { 0.55, "PlayKissSound" }, { 0.85, "PlayHeartParticleSystem" } },
  },
  {
    name = "Applause", icon = "thumb_up", title = { "Applause", "Applaus" }, seconds = 2.5,
    both = merge(alternate(0.25, 0.11, 12, { 0.9, -0.4, 0.7 }, { 0.1, -0.4, 0.95 }), hold(1.75, 2.15, 1.1, 1.1, 0.5)),
    sit = true, hop = alternate(1.6, 0.15, 4, { 0, 0, 0 }, { 0, 0.25, 0 }), happy = { { 0.3, 1.55 } }, mouth = { { 1.6, 2.2 } },
    cues = { { 0.33, "PlayApplauseClapSound" }, { 1.55, "PlayApplauseCheerSound" } },
  },
  {
    name = "Celebrate", icon = "cake", title = { "Party", "Party" }, seconds = 3.1,
    both = merge(hold(0.35, 0.75, 0.3, -0.5, 1), { { 0.95, 0.3, -0.7, 0.9 }, { 1.15, 0.5, 1.4, 0.6, "OutCubic" } },
      alternate(1.45, 0.2, 7, { 1.4, 0.7, 0.4 }, { 0.9, 1.35, 0.4 })),
    sit = true, hop = merge({ { 0.75, 0, 0, 0 }, { 0.95, 0, -0.2, 0 } }, alternate(1.15, 0.25, 7, { 0, 0.35, 0 }, { 0, -0.05, 0 })),
    tail = alternate(1.3, 0.2, 7, { 0, 24, 0 }, { 0, -24, 0 }), happy = { { 1.4, 2.7 } }, mouth = { { 1.1, 2.6 } },
    props = { Popper = { 0.3, 1.25, on = "both" } },
    cues = {
      { 0.3, "PlayCelebrateRevealSound" }, { 0.95, "PlayCelebrateThrowSound" }, { 1.12, "PlayConfettiParticleSystem" },
      { 1.5, "PlayCelebratePartySound" },
    },
  },
  {
    name = "No", icon = "cancel", title = { "No", "Nein" }, seconds = 1.6,
    head = alternate(0.2, 0.19, 6, { 4, -38, 0 }, { 4, 38, 0 }), tilt = alternate(0.2, 0.19, 6, { 0, -10, 0 }, { 0, 10, 0 }),
    shut = { { 0.15, 1.25 } }, mouth = { { 0.15, 1.25, 0.55 } }, cues = { { 0.15, "PlayNoSound" } },
  },
  {
    name = "PointUp", icon = "lightbulb_outline", title = { "Idea!", "Idee!" }, seconds = 2.1,
    right = merge(alternate(0.25, 0.12, 3, { 0.2, -0.36, 0.6 }, { 0.3, -0.44, 0.66 }), hold(0.75, 1.7, 0.75, 1.65, 0.3)),
    sit = true, head = merge({ { 0.3, 8, 0, -12 }, { 0.5, 8, 0, -12 } }, hold(0.75, 1.7, -20, 12, 0)), mouth = { { 0.7, 1.6, 0.7 } },
    props = { Bulb = { 0.72, 1.7, on = "right", offset = { 0, 0.3, 0 } } },
    cues = { { 0.52, "PlayPointUpSound" } },
  },

  {
    name = "Dab", icon = "flash_on", title = { "Dab", "Dab" }, seconds = 1.7,
    right = merge({ { 0.25, 0.5, -0.3, 0.8 } }, hold(0.45, 1.3, 2.2, 1.05, 0.1)),
    left = merge({ { 0.25, 0.8, -0.4, 0.7 } }, hold(0.45, 1.3, -0.65, 0.35, 0.85)),
    sit = true, tilt = merge({ { 0.25, 0, 0, -6 } }, hold(0.45, 1.3, 0, 0, 16)), head = merge({ { 0.25, -8, 0, 0 } }, hold(0.45, 1.3, 34, -30, 0)),
    shut = { { 0.35, 1.3 } }, cues = { { 0.28, "PlayDabSound" } },
  },
  {
    name = "V", icon = "star", title = { "Victory", "Sieg" }, seconds = 2,
    both = merge({ { 0.25, 0.5, -0.4, 0.8 } }, hold(0.55, 1.6, 1.75, 1.45, 0.2)),
    sit = true, hop = merge({ { 0.25, 0, -0.3, 0 } }, hold(0.55, 1.6, 0, 0.2, 0)), happy = { { 0.45, 1.6 } }, mouth = { { 0.45, 1.5 } },
    props = { Star = { 0.6, 1.6, on = "both", offset = { 0, 0.15, 0 } } },
    cues = { { 0.35, "PlayVSound" } },
  },
  {
    name = "Circle", icon = "autorenew", title = { "Hula", "Hula" }, seconds = 2.5,
    both = alternate(0.3, 0.45, 5, { 1.5, 0.7, 0.3 }, { 1.3, 1, 0.3 }),
    hop = orbit(0.3, 1.8, 3, function(c, s) return 0.34 * c, 0.2, 0.34 * s end),
    tilt = orbit(0.3, 1.8, 3, function(c, s) return -12 * s, 0, 12 * c end), happy = { { 0.4, 2.1 } },
    props = { Hoop = { 0.25, 2.15, path = orbit(0.3, 1.8, 3, function(c, s) return -0.3 * c, -0.5, -0.45 - 0.3 * s end) } },
    cues = { { 0.3, "PlayCircleSound" }, { 1.2, "PlayCircleSound" } },
  },
  {
    name = "UpDown", icon = "swap_vert", title = { "Bounce", "Wippen" }, seconds = 2.2,
    hop = alternate(0.2, 0.2, 9, { 0, -0.28, 0 }, { 0, 0.62, 0 }), head = alternate(0.26, 0.2, 9, { 12, 0, 0 }, { -12, 0, 0 }),
    tail = alternate(0.28, 0.2, 9, { -14, 0, 0 }, { 18, 0, 0 }), mouth = { { 0.3, 1.8, 0.7 } },
    cues = { { 0.2, "PlayUpDownSound" }, { 1, "PlayUpDownSound" } },
  },
  {
    name = "StompClap", icon = "music_note", title = { "Stomp", "Stampfen" }, seconds = 3.3,
    both = twice(1.45, {
      { 0.22, 1.05, 0.3, 0.9 }, { 0.36, 1.05, -1.02, 0.9, "InQuad" }, { 0.56, 1.05, 0.3, 0.9 }, { 0.7, 1.05, -1.02, 0.9, "InQuad" },
      { 0.92, 1.1, 0.9, 0.6 }, { 1.05, 0.1, 1.3, 0.6, "InQuad" }, { 1.35, 0.1, 1.3, 0.6 },
    }),
    hop = twice(1.45, { { 0.22, 0, 0.2, 0 }, { 0.36, 0, -0.2, 0, "InQuad" }, { 0.56, 0, 0.2, 0 }, { 0.7, 0, -0.2, 0, "InQuad" }, { 1.05, 0, 0.35, 0 }, { 1.35, 0, 0.3, 0 } }),
    head = twice(1.45, { { 0.22, -15, 0, 0 }, { 0.38, 20, 0, 0 }, { 0.56, -15, 0, 0 }, { 0.72, 20, 0, 0 }, { 1.05, -25, 0, 0 } }),
    mouth = { { 1, 1.35 }, { 2.45, 2.8 } },
    cues = twice(1.45, {
      { 0.36, "PlayWeWillRockYouStompSound" }, { 0.7, "PlayWeWillRockYouStompSound" }, { 1.05, "PlayWeWillRockYouClapSound" },
    }),
  },
  {
    name = "OmNomNom", icon = "restaurant", title = { "Snack", "Naschen" }, seconds = 3.4,
    right = merge({ { 0.25, 1, -0.2, -0.5 } }, hold(0.5, 0.95, 1.55, 0.35, 0.5), alternate(1.2, 0.135, 7, { 0.34, -0.3, 0.72 }, { 0.4, -0.36, 0.9 }),
      alternate(2.35, 0.18, 4, { -0.25, -0.16, 0.62 }, { 0.4, -0.16, 0.56 })),
    sit = true, head = merge(hold(0.55, 0.95, -6, 26, 0), alternate(1.2, 0.135, 7, { 12, 0, 0 }, { -6, 0, 0 })),
    mouth = { { 0.55, 1.2 }, { 1.33, 1.47 }, { 1.6, 1.74 } }, happy = { { 1.25, 3 } },
    props = { Cookie = { 0.3, 2, on = "right", offset = { -0.3, 0.16, 0.05 }, bites = { 1.22, 1.49, 1.76 } } },
    cues = {
      { 0.4, "PlayOmNomNomRevealSound" }, { 1.2, "PlayOmNomNomEatSound" }, { 1.2, "PlayCookieParticleSystem" },
      { 2.35, "PlayOmNomNomWipeSound" },
    },
  },
  {
    name = "Sleep", icon = "hotel", title = { "Nap", "Nickerchen" }, seconds = 9.2,
    right = {
      { 0.5, 1.1, 1.5, 0.1 }, { 0.9, 1.4, 1.35, 0 }, { 1.25, 0.12, -0.1, 0.72 }, { 1.9, 0.12, -0.1, 0.72 }, { 2.4, 0.3, -0.98, 0.75 },
      { 5, 0.3, -0.98, 0.75 }, { 5.4, 0.9, 0.1, 0.85, "OutBack" }, { 5.8, 0.42, -0.45, 1 }, { 6.7, 0.42, -0.45, 1 },
      { 7, 0.42, -0.15, 0.82 }, { 7.9, 0.42, -0.05, 0.8 }, { 8.2, 1.1, 0.5, 0.7, "OutBack" }, { 8.8, 1.1, 0.5, 0.7 },
    },
    left = { { 0.5, 1.1, 1.5, 0.1 }, { 0.9, 1.4, 1.35, 0 }, { 1.6, 1.1, -0.9, 0.8 }, { 2.4, 0.3, -0.98, 0.75 }, { 5, 0.3, -0.98, 0.75 }, { 5.4, 1.1, -1, 0.85 } },
    hop = {
      { 0.6, 0, 0.45, 0 }, { 1.9, 0, 0.3, 0 }, { 2.4, 0, -0.3, 0 }, { 3.2, 0, -0.18, 0 }, { 4.2, 0, -0.3, 0 }, { 5, 0, -0.24, 0 },
      { 5.3, 0, 0.35, 0, "OutBack" }, { 8, 0, 0.3, 0 }, { 8.25, 0, 0.55, 0, "OutBack" }, { 8.8, 0, 0.3, 0 },
    },
    head = {
      { 0.6, -25, 0, 0 }, { 1.9, -18, 0, 0 }, { 2.4, 8, 0, 20 }, { 5, 8, 0, 20 }, { 5.3, 0, 14, 0 }, { 5.9, 10, 0, 0 }, { 6.7, 10, 0, 0 },
      { 7.1, -20, 0, 0 }, { 7.9, -28, 0, 0 }, { 8.2, 0, 0, 0 },
    },
    shut = { { 0.3, 5.1 } }, happy = { { 7, 8 } }, mouth = { { 1, 2, 1.3 }, { 5.9, 6.7, 0.45 }, { 8.1, 8.6 } },
    props = {
      Cup = { 5.3, 8.85, on = "right", offset = { -0.4, 0.02, 0 }, turn = { { 6.7, 0, 0, 0 }, { 7.1, -45, 0, 0 }, { 7.9, -65, 0, 0 }, { 8.2, 0, 0, 0 } } },
    },
    cues = {
      { 0.15, "PlaySleepStretchSound" }, { 0.95, "PlaySleepYawnSound" }, { 2.4, "PlaySleepZzzSound" }, { 2.4, "PlaySleepParticleSystem" },
      { 5, "StopSleepZzzSound" }, { 5.3, "PlayCoffeeRevealSound" }, { 5.4, "PlayCoffeeParticleSystem" }, { 5.85, "PlayCoffeeBlowSound" },
      { 6.9, "StopCoffeeParticleSystem" }, { 7, "PlayCoffeeDrinkSound" }, { 7.95, "StopCoffeeDrinkSound" }, { 8.05, "PlayCoffeeFinishSound" },
    },
  },
}
