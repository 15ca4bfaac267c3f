#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace {

/// A test during which an error is logged fails, unless a `LogCapture` expected it.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { before_ = Engine::LoggedErrorCount(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(Engine::LoggedErrorCount(), before_) << "an error was logged";
  }

  int before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
