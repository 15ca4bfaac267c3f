#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fmt/ranges.h>

#include <csignal>
#include <fstream>

#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/storage/disk.h"
#include "engine/storage/stores.h"
#include "tests/support/world_test.h"

namespace Engine {

void PrintTo(const KeyValueFile::Verbatim& verbatim, std::ostream* out) { *out << verbatim.json; }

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
  for (const auto& [damage, hat] : {std::pair("\xff\xfe", 0), std::pair("{\n\"Hat\": 3,\n\"Vol", 3)}) {
    std::ofstream(file) << damage;
    Play([hat = hat](SaveStore& store) {
      EXPECT_EQ(store.Load("Hat", 0), hat);
      store.Save("Volume", 0.5f);
    });
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "\xff\xfe");
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "{\n\"Hat\": 3,\n\"Vol");
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items, (KeyValueFile::Items{{"Hat", 3}, {"Volume", 0.5}}));
}

TEST_F(Saves, ValuesTheGameDoesntWriteComeBackAsTheyWere) {
  const std::vector<std::string> kept{
      R"("Big": 9007199254740993)",
      R"("Empty": {})",
      R"("Largest": 18446744073709551615)",
      R"("List": [1, [2.5, null], {"b": "c"}])",
      R"("Longer": -123456789012345678901234567890)",
      R"("None": [])",
      R"("Nothing": null)",
      "\"Object\": {\n    \"z\": 1,\n    \"a\": [true]\n  }",
      R"("Smallest": -9223372036854775808)",
  };
  std::ofstream(file) << "{\n  " << fmt::format("{}", fmt::join(kept, ",\n  ")) << ",\n  \"Hat\": 3,\n"
                      << "  \"Zoom\": [1]\n}\n";
  Play([](SaveStore& store) {
    EXPECT_EQ(store.Load("Hat", 0), 3);
    for (const char* key : {"Big", "Largest", "List", "Nothing", "Object"}) EXPECT_EQ(store.Load(key, 7), 7);
    store.Save("Hat", 4);
    store.Save("Zoom", "yes");
  });
  const std::string text = ReadFile(file);
  for (const std::string& member : kept) EXPECT_THAT(text, testing::HasSubstr(member + ",\n"));
  EXPECT_THAT(text, testing::HasSubstr("\"Zoom\": \"yes\"\n}"));
  EXPECT_THAT(text, testing::HasSubstr("\"Hat\": 4,\n"));
  EXPECT_FALSE(KeyValueFile::Parse(text).damaged);
}

// A number that the game doesn't read keeps its text to the last digit, however large or small; one that it
// reads loads in any form, and one that it saves is written as the game writes it.
TEST_F(Saves, NumbersKeepTheirText) {
  const std::vector<std::string> kept{
      R"("Digits": )" + std::string(401, '7'),
      R"("Exact": 3.14159265358979323846)",
      R"("Huge": 1e999)",
      R"("Long": 123456789012345678901234567890.5)",
      R"("Minus": -1e999)",
      R"("Nought": -0)",
      R"("Tiny": 1e-400)",
  };
  std::ofstream(file) << "{\n  " << fmt::format("{}", fmt::join(kept, ",\n  "))
                      << ",\n  \"Language\": 15,\n  \"MasterVolume\": 0.250,\n  \"QualityIndex\": 1e0,\n"
                      << "  \"UISize\": 1.50E+0\n}\n";
  const LogCapture log;
  for (int run = 0; run < 2; ++run) {
    Play([run](SaveStore& store) {
      EXPECT_EQ(store.Load("MasterVolume", 1.0f), run == 0 ? 0.25f : 0.5f);
      EXPECT_EQ(store.Load("QualityIndex", 2), 1);
      EXPECT_EQ(store.Load("Language", 10), 15);
      EXPECT_EQ(store.Load("UISize", 1.0f), 1.5f);
      EXPECT_EQ(store.Load("Huge", 7.0f), 7.0f);
      EXPECT_EQ(store.Load("Nought", 7), 0);
      store.Save("MasterVolume", 0.5f);
      store.Save("MusicVolume", 0.25f);
    });
  }
  const std::string text = ReadFile(file);
  for (const std::string& member : kept) EXPECT_THAT(text, testing::HasSubstr(member + ",\n"));
  EXPECT_THAT(text, testing::HasSubstr("\"MasterVolume\": 0.5,\n"));
  EXPECT_THAT(text, testing::HasSubstr("\"MusicVolume\": 0.25,\n"));
  EXPECT_THAT(text, testing::HasSubstr("\"QualityIndex\": 1e0,\n"));
  EXPECT_THAT(text, testing::HasSubstr("\"UISize\": 1.50E+0\n}"));
  EXPECT_FALSE(KeyValueFile::Parse(text).damaged);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

/// A file of `size` bytes that holds `members` and, first, a long string that the game doesn't read.
void WriteLargeFile(const std::filesystem::path& path, size_t size, const std::string& members) {
  const std::string head = "{\n  \"BigForeign\": \"";
  const std::string tail = "\",\n" + members + "\n}\n";
  std::ofstream(path) << head << std::string(size - head.size() - tail.size(), 'x') << tail;
  ASSERT_EQ(std::filesystem::file_size(path), size);
}

// Any file that the game could have written is read and used, through a link too; the game never writes
// one that it would refuse to read, and one past that is left alone.
TEST_F(Saves, AFileOfAnyPlausibleSizeIsReadAndNoneLargerIsWritten) {
  namespace fs = std::filesystem;
  const std::string members = "  \"Language\": 15,\n  \"MasterVolume\": 0.25,\n  \"QualityIndex\": 1";
  const fs::path real = folder.Path() / "elsewhere.json";
  for (const bool linked : {false, true}) {
    const fs::path target = linked ? real : file;
    WriteLargeFile(target, 5 << 20, members);
    if (linked) fs::create_symlink(real.filename(), file);
    const LogCapture log;
    Play([](SaveStore& store) {
      EXPECT_EQ(store.Load("MasterVolume", 1.0f), 0.25f);
      EXPECT_EQ(store.Load("Language", 10), 15);
      EXPECT_EQ(store.Load("QualityIndex", 2), 1);
      store.Save("MusicVolume", 0.5f);
    });
    EXPECT_EQ(fs::is_symlink(file), linked);
    EXPECT_THAT(ReadFile(target), testing::HasSubstr("\"MusicVolume\": 0.5,\n"));
    EXPECT_EQ(KeyValueFile::Parse(ReadFile(target)).items.size(), 5u);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), linked ? 2 : 1);
    fs::remove(file);
    fs::remove(real);
  }

  // At the limit, changes that would grow it past are not written, and the end names them. Every one of
  // them grows the file, so none fits, however the store's thread splits them into writes.
  WriteLargeFile(file, kMaxStoredFileSize, members);
  const std::string atLimit = ReadFile(file);
  {
    const LogCapture log;
    Play([](SaveStore& store) {
      EXPECT_EQ(store.Load("MasterVolume", 1.0f), 0.25f);
      for (const char* key : {"MasterVolume", "MusicVolume", "SoundVolume", "UiVolume", "DialogueVolume"})
        store.Save(key, 0.125f);
    });
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_THAT(log.warnings.back(), testing::HasSubstr("not saved: DialogueVolume, MasterVolume"));
  }
  EXPECT_TRUE(ReadFile(file) == atLimit);  // so the next start reads it as this one did

  // Past the limit, the file is neither read, set aside nor written.
  WriteLargeFile(file, kMaxStoredFileSize + 1, members);
  const LogCapture log;
  World world({.saves = folder.Path()});
  SaveStore& store = world.Get<SaveStore>();
  EXPECT_EQ(store.Load("MasterVolume", 1.0f), 1.0f);
  EXPECT_EQ(store.TakeTroubles(), KeyValueFile::kUnreadable);
  store.Save("MasterVolume", 0.5f);
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(fs::file_size(file), kMaxStoredFileSize + 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(SaveRecovery, EveryValueThatStillReadsIsKept) {
  using Items = KeyValueFile::Items;
  const struct {
    const char* damage;
    std::string text;
    Items kept;
  } cases[] = {
      {"cut short",
       "{\n  \"Hat\": 3,\n  \"Name\": \"Spinne\",\n  \"Volume\": 0.2",
       {{"Hat", 3}, {"Name", "Spinne"}}},
      {"cut in a string", "{\n  \"Hat\": 3,\n  \"Name\": \"Spin", {{"Hat", 3}}},
      {"line ends of two bytes",
       "{\r\n  \"Hat\": 3,\r\n  \"Odd\": NaN,\r\n  \"Sprint\": true\r\n}\r\n",
       {{"Hat", 3}, {"Sprint", true}}},
      {"no last line end",
       "{\n  \"Hat\": 3,\n  \"Odd\": 1.2.3,\n  \"Sprint\": false\n}",
       {{"Hat", 3}, {"Sprint", false}}},
      {"one line",
       R"({"Hat": 3, "Odd": nul, "Name": "a, \"b\": 4", "List": [1, "]"], "Volume": 0.5})",
       {{"Hat", 3},
        {"Name", "a, \"b\": 4"},
        {"List", KeyValueFile::Verbatim{R"([1, "]"])"}},
        {"Volume", 0.5}}},
      {"one line, cut", R"({"Hat": 3, "Volume": 0.25, "Name": "Sp)", {{"Hat", 3}, {"Volume", 0.25}}},
      {"rubbish after it", "{\"Hat\": 3}\n}x", {{"Hat", 3}}},
      {"cut in a nested object",
       "{\n  \"MusicVolume\": 0.25,\n  \"Mod\": {\n    \"MusicVolume\": 0.75,\n    \"Name\": \"cut",
       {{"MusicVolume", 0.25}}},
      {"a nested value that reads",
       "{\n  \"Mod\": {\"Volume\": 0.75, \"List\": [1, [2]]},\n  \"Odd\": [1, nul, {\"Hat\": 4}],\n  "
       "\"Hat\": 3,\n  \"Vol",
       {{"Hat", 3}, {"Mod", KeyValueFile::Verbatim{R"({"Volume": 0.75, "List": [1, [2]]})"}}}},
      {"a number cut by a dot", "{\"Hat\": 3, \"Volume\": 0.-1}", {{"Hat", 3}}},
      {"a zero byte in a number", std::string("{\"Hat\": 3, \"Volume\": 1\0 2}", 25), {{"Hat", 3}}},
      {"a number too large",
       "{\"Hat\": 3, \"Far\": 1e999, \"Volume\": 1e999x}",
       {{"Hat", 3}, {"Far", KeyValueFile::Verbatim{"1e999"}}}},
      {"not an object", "[1, 2]", {}},
      {"not text", "\xff\xfe", {}},
  };
  for (const auto& [damage, text, kept] : cases) {
    const KeyValueFile::Parsed parsed = KeyValueFile::Parse(text);
    EXPECT_TRUE(parsed.damaged) << damage;  // so that the file is set aside whole
    EXPECT_EQ(parsed.items, kept) << damage;
  }
}

/// Runs `work` in a process of its own, and gives its exit code; -1 when a signal ended it.
int InAnotherProcess(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) _exit(work());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Saves, TwoCopiesOnOneFolderKeepEachOthersChanges) {
  KeyValueFile(file).Set("Hat", 3.0);
  {
    auto first = std::make_unique<KeyValueFile>(file);
    KeyValueFile second(file);
    first->Set("MasterVolume", 0.5);
    first.reset();
    second.Set("MusicVolume", 0.25);
  }
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items,
            (KeyValueFile::Items{{"Hat", 3.0}, {"MasterVolume", 0.5}, {"MusicVolume", 0.25}}));

  // A player who sets back the value that this copy started with, after the other copy changed it, has the
  // last word.
  {
    auto first = std::make_unique<KeyValueFile>(file);
    KeyValueFile second(file);
    first->Set("Hat", 5.0);
    first.reset();
    second.Set("Hat", 3.0);
  }
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items.at("Hat"), KeyValueFile::Item(3.0));

  // Both at once, each writing many times.
  std::vector<pid_t> copies;
  for (int copy = 0; copy < 2; ++copy) {
    copies.push_back(fork());
    if (copies.back() != 0) continue;
    {
      KeyValueFile store(file);
      for (int i = 0; i < 30; ++i) {
        store.Set(fmt::format("Copy{}-{}", copy, i), 1.0);
        usleep(7'000);
      }
    }
    _exit(0);
  }
  for (const pid_t copy : copies) waitpid(copy, nullptr, 0);
  const KeyValueFile::Items items = KeyValueFile::Parse(ReadFile(file)).items;
  for (int copy = 0; copy < 2; ++copy) {
    for (int i = 0; i < 30; ++i)
      EXPECT_TRUE(items.contains(fmt::format("Copy{}-{}", copy, i))) << copy << " " << i;
  }
  EXPECT_EQ(items.size(), 63u);
}

// An update is made anew onto what the file holds when it is written, one after the other, and a value set
// after it replaces it.
TEST_F(Saves, AnUpdateGoesOntoWhatAnotherCopyWrote) {
  const auto append = [](std::string tail) {
    return [tail](const KeyValueFile::Item* stored) -> KeyValueFile::Item {
      const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
      return (text ? *text : "") + tail;
    };
  };
  {
    KeyValueFile first(file);
    KeyValueFile(file).Set("Text", std::string("b"));
    first.Update("Text", append("a"));
    first.Update("Text", append("a"));
    EXPECT_EQ(*first.Find("Text"), KeyValueFile::Item("aa"));
    first.Update("Other", append("c"));
    first.Set("Other", 1.0);
    first.Update("Other", append("d"));
  }
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items,
            (KeyValueFile::Items{{"Other", "d"}, {"Text", "baa"}}));
}

// Another program holding the folder, as `flock` does: the start waits only briefly and reads the file all
// the same, changes are written once it lets go, and the end waits only briefly and says what it couldn't
// save.
TEST_F(Saves, AFolderHeldElsewhereHoldsUpNeitherTheStartNorTheEnd) {
  using std::chrono::steady_clock;
  const auto seconds = [](steady_clock::time_point since) {
    return std::chrono::duration<double>(steady_clock::now() - since).count();
  };
  KeyValueFile(file).Set("Hat", 3.0);
  const LogCapture log;
  auto held = std::make_unique<FolderLock>(folder.Path(), std::chrono::milliseconds(0));
  ASSERT_TRUE(held->Held());
  steady_clock::time_point start = steady_clock::now();
  auto store = std::make_unique<KeyValueFile>(file);
  EXPECT_LT(seconds(start), 1.5);
  EXPECT_EQ(*store->Find("Hat"), KeyValueFile::Item(3.0));
  EXPECT_EQ(store->TakeTroubles(), KeyValueFile::kLocked);

  store->Set("Hat", 4.0);
  usleep(300'000);
  held.reset();
  for (int wait = 0;
       wait < 100 && KeyValueFile::Parse(ReadFile(file)).items.at("Hat") != KeyValueFile::Item(4.0); ++wait) {
    usleep(20'000);
  }
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items.at("Hat"), KeyValueFile::Item(4.0));

  held = std::make_unique<FolderLock>(folder.Path(), std::chrono::milliseconds(1000));
  ASSERT_TRUE(held->Held());
  store->Set("Hat", 5.0);
  store->Set("MusicVolume", 0.5);
  start = steady_clock::now();
  store.reset();
  EXPECT_LT(seconds(start), 3.0);
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items, (KeyValueFile::Items{{"Hat", 4.0}}));
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_THAT(log.warnings.back(), testing::HasSubstr("not saved: Hat, MusicVolume"));
}

TEST_F(Saves, AFileThatCantBeReadIsLeftAsItIs) {
  const std::string text = "{\"Hat\": 3}\n";
  std::ofstream(file) << text;
  std::filesystem::permissions(file, std::filesystem::perms::none);
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  const int warnings = InAnotherProcess([&] {
    // Even the system's own user may not read it, once it is someone else.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 99;
    const LogCapture log;
    KeyValueFile(file).Set("Hat", 1.0);
    return static_cast<int>(log.warnings.size());
  });
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(ReadFile(file), text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Saves, DraftsLeftByKilledGamesAreRemovedAtStart) {
  KeyValueFile(file).Set("Hat", 3.0);
  const std::vector<std::string> drafts{"save.json.4194303.tmp", fmt::format("save.json.{}.tmp", getpid())};
  const std::vector<std::string> others{"save.json.old.tmp", "preferences.json.77.tmp",
                                        "save.json.damaged-1"};
  for (const auto& name : drafts) std::ofstream(folder.Path() / name) << "{";
  for (const auto& name : others) std::ofstream(folder.Path() / name) << "{";
  EXPECT_EQ(KeyValueFile(file).Find("Hat") != nullptr, true);
  for (const auto& name : drafts) EXPECT_FALSE(std::filesystem::exists(folder.Path() / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(folder.Path() / name)) << name;
}

TEST_F(Saves, ALinkStaysALinkAndAFileKeepsItsMode) {
  namespace fs = std::filesystem;
  const fs::path real = folder.Path() / "elsewhere/mine.json";
  const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
  fs::create_directories(real.parent_path());
  for (const bool damaged : {false, true}) {
    for (const bool linked : {true, false}) {
      const std::string where = fmt::format("damaged {}, linked {}", damaged, linked);
      const fs::path target = linked ? real : file;
      const std::string text = damaged ? "{\"Hat\": 3,\n\"Vol" : "{\"Hat\": 3}\n";
      std::ofstream(target) << text;
      fs::permissions(target, mine);
      if (linked) fs::create_symlink("elsewhere/mine.json", file);
      KeyValueFile(file).Set("Hat", 4.0);
      EXPECT_EQ(fs::is_symlink(file), linked) << where;
      EXPECT_EQ(KeyValueFile::Parse(ReadFile(target)).items, (KeyValueFile::Items{{"Hat", 4.0}})) << where;
      EXPECT_EQ(fs::status(target).permissions(), mine) << where;
      if (damaged) {
        const fs::path aside = target.string() + ".damaged-1";
        EXPECT_EQ(ReadFile(aside), text) << where;
        EXPECT_EQ(fs::status(aside).permissions(), mine) << where;
        fs::remove(aside);
      }
      fs::remove(file);
    }
  }
}

TEST_F(Saves, ALinkIsReadFromTheRealFolderItStandsIn) {
  namespace fs = std::filesystem;
  // saves -> x/y/saves, and in it save.json -> ../common.json, which is x/y/common.json.
  const fs::path real = folder.Path() / "x/y";
  fs::create_directories(real / "saves");
  fs::create_symlink("x/y/saves", folder.Path() / "saves");
  fs::create_symlink("../common.json", real / "saves/save.json");
  const fs::path linked = folder.Path() / "saves/save.json";
  std::ofstream(real / "common.json") << "{\"Hat\": 3}\n";
  KeyValueFile(linked).Set("Hat", 4.0);
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(real / "common.json")).items, (KeyValueFile::Items{{"Hat", 4.0}}));

  const std::string damage = "{\"Hat\": 5,\n\"Vol";
  std::ofstream(real / "common.json") << damage;
  EXPECT_EQ(*KeyValueFile(linked).Find("Hat"), KeyValueFile::Item(5));
  EXPECT_EQ(ReadFile(real / "common.json.damaged-1"), damage);
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(real / "common.json")).items, (KeyValueFile::Items{{"Hat", 5}}));
  EXPECT_TRUE(fs::is_symlink(real / "saves/save.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);  // nothing beside x and saves
}

TEST_F(Saves, ADamagedFileThatCantBeMendedIsLeftAsItIsAndStillRead) {
  namespace fs = std::filesystem;
  const std::string damage = "{\n  \"Hat\": 3,\n  \"Vol";
  for (const bool full : {false, true}) {
    std::ofstream(file) << damage;
    fs::permissions(folder.Path(), full ? fs::perms::all
                                        : fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
    const int result = InAnotherProcess([&] {
      if (full) {
        // A limit on file size fails every write, as a full disk does.
        const rlimit limit{0, 0};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
      } else if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        return 99;  // the system's own user may write anywhere, but someone else may not
      }
      const LogCapture log;
      {
        KeyValueFile store(file);
        const KeyValueFile::Item* hat = store.Find("Hat");
        if (!hat || *hat != KeyValueFile::Item(3)) return 1;
        if (store.TakeTroubles() != KeyValueFile::kUnwritable) return 2;
        store.Set("Hat", 4.0);
      }
      // Once at the start, and once for the change at the end.
      return log.warnings.size() == 2 && log.warnings[1].ends_with("not saved: Hat.") ? 0 : 3;
    });
    EXPECT_EQ(result, 0) << "full " << full;
    EXPECT_EQ(ReadFile(file), damage) << "full " << full;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "full " << full;
  }
  fs::permissions(folder.Path(), fs::perms::all);
}

// A disk that is full for a while: a damaged file is mended and changes are saved once there is room, a
// second spell is told again, and the end names the change that it cost.
TEST_F(Saves, ADiskFullForAWhileCostsOnlyWhatItHeld) {
  const std::string damage = "{\n  \"Hat\": 3,\n  \"Vol";
  std::ofstream(file) << damage;
  const int result = InAnotherProcess([&] {
    // A limit on file size fails every write, as a full disk does, until it is raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{0, room.rlim_max};
    // Waits on the wall clock for the store's thread to write it.
    const auto written = [&](double hat) {
      for (int wait = 0; wait < 200; ++wait, usleep(50'000)) {
        const KeyValueFile::Parsed parsed = KeyValueFile::Parse(ReadFile(file));
        if (!parsed.damaged && parsed.items.contains("Hat") &&
            parsed.items.at("Hat") == KeyValueFile::Item(hat))
          return true;
      }
      return false;
    };
    const LogCapture log;
    {
      setrlimit(RLIMIT_FSIZE, &full);
      KeyValueFile store(file);
      if (store.Find("Hat") == nullptr || *store.Find("Hat") != KeyValueFile::Item(3)) return 1;
      store.Set("Hat", 4.0);
      usleep(300'000);
      setrlimit(RLIMIT_FSIZE, &room);
      if (!written(4.0)) return 2;
      setrlimit(RLIMIT_FSIZE, &full);
      store.Set("Hat", 5.0);
      usleep(300'000);
    }
    // Can't be mended, set aside once there is room, can't be written, and what that cost.
    if (log.warnings.size() != 4) return 10 + static_cast<int>(log.warnings.size());
    return log.warnings[2].find("can't be written") != std::string::npos &&
                   log.warnings[3].ends_with("not saved: Hat.")
               ? 0
               : 3;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), damage);
  EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items, (KeyValueFile::Items{{"Hat", 4.0}}));
}

// Without XDG_DATA_HOME and HOME, the saves go to the home that the password database names; a user with no
// home at all keeps them in memory, and hears of it once.
TEST(SavesFolder, IsInTheHomeOfTheUser) {
  const int result = InAnotherProcess([] {
    unsetenv("XDG_DATA_HOME");
    for (const bool set : {false, true}) {
      if (set) setenv("HOME", "", 1);
      if (!set) unsetenv("HOME");
      const passwd* user = getpwuid(getuid());
      if (!user || UserDataFolder() != std::filesystem::path(user->pw_dir) / ".local/share/gossamer")
        return 1;
    }
    // No one has this number.
    if (getuid() == 0 && (setgid(54321) != 0 || setuid(54321) != 0)) return 2;
    if (getpwuid(getuid()) != nullptr) return 99;
    const LogCapture log;
    return UserDataFolder().empty() && log.warnings.size() == 1 ? 0 : 3;
  });
  EXPECT_EQ(result, 0);
}

/// Bytes of memory that the process has mapped.
size_t MappedBytes() {
  size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// The most memory that the process has held at once, in bytes.
size_t PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<size_t>(usage.ru_maxrss) << 10;
}

TEST_F(Saves, OnlyPlainFilesAreReadAndOthersAreSetAside) {
  namespace fs = std::filesystem;
  for (const fs::file_type kind : {fs::file_type::fifo, fs::file_type::symlink}) {
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    if (kind == fs::file_type::fifo) {
      ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    }
    if (kind == fs::file_type::symlink) fs::create_symlink("/dev/zero", file);
    const int grown = InAnotherProcess([&] {
      alarm(10);  // A FIFO without a writer would hold a blocking open for ever.
      // Reading a device without end then fails soon, and without taking the machine's memory.
      const rlimit limit{MappedBytes() + (512 << 20), MappedBytes() + (512 << 20)};
      setrlimit(RLIMIT_AS, &limit);
      const size_t before = PeakBytes();
      const LogCapture log;
      KeyValueFile store(file);
      store.Set("Hat", 1.0);
      return PeakBytes() - before > (64 << 20) ? 1 : 0;
    });
    EXPECT_EQ(grown, 0) << static_cast<int>(kind);
    EXPECT_EQ(fs::symlink_status(file.string() + ".damaged-1").type(), kind);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(KeyValueFile::Parse(ReadFile(file)).items, (KeyValueFile::Items{{"Hat", 1.0}}));
  }
}

TEST_F(Saves, AnUnwritableFolderWarnsOnceAndPlayGoesOn) {
  const LogCapture log;
  {
    KeyValueFile store("/dev/null/saves/save.json");
    for (int i = 0; i < 5; ++i) store.Set("Hat", static_cast<double>(i));
    EXPECT_EQ(*store.Find("Hat"), KeyValueFile::Item(4.0));
  }
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_THAT(log.warnings[1], testing::EndsWith("not saved: Hat."));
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
  EXPECT_EQ(WEXITSTATUS(status), 2);  // the failure, and at the end the key that wasn't saved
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
