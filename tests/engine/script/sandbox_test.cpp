/*
 * Checks what scripts can reach, how they are cut off at their limits, and how values and errors
 * cross between Lua and C++. Each test runs short chunks named "test", the name that error
 * messages begin with.
 */
#include "engine/script/sandbox.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

TEST(Sandbox, HasNoWayOut) {
  Sandbox sandbox;
  for (const char* name :
       {"io", "os", "require", "package", "debug", "load", "dofile", "loadfile", "string.dump"}) {
    EXPECT_TRUE(sandbox.Run(fmt::format("return {}", name), "test").IsNil()) << name;
  }
  // These bytes open a precompiled Lua chunk, which is refused; only source text runs.
  EXPECT_NE(FailureOf([&] { sandbox.Run("\x1bLua", "test"); }), "");
}

TEST(Sandbox, StopsRunawayScriptsAndStaysUsable) {
  // The limits are 4 MiB and 200,000 instructions. One sandbox serves all cases, so each must
  // leave it able to run the next script.
  Sandbox sandbox({.bytes = 4 << 20, .instructions = 200'000});
  // Catching the error with pcall or xpcall must not let a script go on. The pattern search
  // backtracks inside a single library call, where no Lua instructions are counted. The last two
  // scripts end by themselves and fail as results: one table contains itself, and the other is 51
  // tables that unfold into 2^50 leaves.
  for (const char* runaway : {
           "while true do end",
           "while true do pcall(function() while true do end end) end",
           "xpcall(function() while true do end end, function() while true do end end)",
           "local s = 'x' while true do s = s .. s end",
           "local function f() return 1 + f() end f()",
           "setmetatable({}, { __gc = function() while true do end end })",
           "return ('a'):rep(3000):find(('a*'):rep(12) .. 'b')",
           "local t = {} t[1] = t return t",
           "local t = {} for i = 1, 50 do t = { t, t } end return t",
       }) {
    EXPECT_NE(FailureOf([&] { sandbox.Run(runaway, "test"); }), "") << runaway;
    EXPECT_EQ(FromValue<int>(sandbox.Run("return #(''):rep(1e17) + 2", "test")), 2);
  }
}

TEST(Sandbox, CarriesValuesAndFailuresBothWays) {
  Sandbox sandbox;
  sandbox.SetGlobal("twice", Function([](Values a) { return Value(FromValue<Vec3>(a[0]) * 2.0f); }));
  const auto sum =
      FromValue<Function>(sandbox.Run("return function(v) return twice(v) + { 0, 0, 1 } end", "test"));
  // Lua calls back into C++ here: twice makes (2, 4, 6) of (1, 2, 3), and the script adds (0, 0,
  // 1).
  EXPECT_EQ(FromValue<Vec3>(sum(std::array{Value(Vec3(1, 2, 3))})), Vec3(2, 4, 7));
  EXPECT_THAT(FailureOf([&] { sandbox.Run("\ntwice('no')", "test"); }),
              testing::StartsWith("test:2: expected"));
}

}  // namespace
}  // namespace Engine
