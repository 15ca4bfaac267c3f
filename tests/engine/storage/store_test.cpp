#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/storage/stores.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class Saves : public testing::Test {
 protected:
  /// One run of the game.
  void Play(const std::function<void(SaveStore&)>& run) const {
    World world({.saves = folder.Path()});
    run(world.Get<SaveStore>());
  }

  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
};

TEST_F(Saves, LastBetweenRunsInAReadableFile) {
  Play([](SaveStore& store) {
    for (int i = 0; i <= 300; ++i) store.Save("Volume", static_cast<float>(i) / 1000);
    store.Save("Hat", 3);
    store.Save("Name", "Spinnchen \"ä\"");
  });
  EXPECT_THAT(ReadFile(file), testing::HasSubstr("\"Volume\": 0.3\n"));
  Play([](SaveStore& store) {
    EXPECT_EQ(store.Load("Volume", 1.0f), 0.3f);
    EXPECT_EQ(store.Load("Hat", 0), 3);
    EXPECT_EQ(store.Load<std::string>("Name", ""), "Spinnchen \"ä\"");
  });
}

TEST_F(Saves, ABadValueCostsOnlyItsKey) {
  std::ofstream(file)
      << "{\n\"Text\": \"x\",\n\"Half\": 1.5,\n\"Huge\": 1e40,\n\"Odd\": NaN,\n\"List\": [1],\n"
         "\"Good\": 4\n}\n";
  const LogCapture log;
  for (int run = 0; run < 2; ++run) {
    Play([](SaveStore& store) {
      for (const char* key : {"Text", "Half", "Huge", "Odd", "List"}) EXPECT_EQ(store.Load(key, 7), 7) << key;
      EXPECT_EQ(store.Load("Huge", 7.0f), 7);
      EXPECT_EQ(store.Load("Good", 7), 4);
      EXPECT_EQ(store.Load("Good", 1, 0, 3), 1);
    });
  }
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const LogCapture log;
  for (const char* damage : {"{\n\"Hat\": 3,\n\"Vol", "\xff\xfe"}) {
    std::ofstream(file) << damage;
    Play([](SaveStore& store) {
      EXPECT_EQ(store.Load("Hat", 0), 0);
      store.Save("Hat", 1);
    });
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "{\n\"Hat\": 3,\n\"Vol");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "\xff\xfe");
}

TEST_F(Saves, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
  const LogCapture log;
  {
    KeyValueFile store("/dev/null/saves/save.json");
    for (int i = 0; i < 5; ++i) store.Set("Hat", static_cast<double>(i));
    EXPECT_EQ(*store.Find("Hat"), KeyValueFile::Item(4.0));
  }
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Saves, AFullDiskLosesNothingAlreadySaved) {
  KeyValueFile(file).Set("Hat", 3.0);
  if (fork() == 0) {
    // A limit on file size fails a write halfway, as a full disk does.
    const rlimit limit{100, 100};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const LogCapture log;
    KeyValueFile(file).Set("Long", std::string(5000, 'x'));
    _exit(static_cast<int>(log.warnings.size()));
  }
  int status = 0;
  wait(&status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items, (KeyValueFile::Items{{"Hat", 3.0}}));
}

TEST_F(Saves, AProcessKilledWhileSavingLeavesAWholeFile) {
  const auto save = [&](char letter) { KeyValueFile(file).Set("Text", std::string(200'000, letter)); };
  save('a');
  Random random(5);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = fork();
    for (int i = 0; child == 0; ++i) save(static_cast<char>('a' + i % 26));
    usleep(static_cast<useconds_t>(random.Index(40'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    KeyValueFile::Parsed parsed = KeyValueFile::Parse(ReadFile(file));
    ASSERT_FALSE(parsed.damaged);
    const auto& text = std::get<std::string>(parsed.items["Text"]);
    ASSERT_TRUE(text == std::string(200'000, text[0]));
  }
}

}  // namespace
}  // namespace Engine
