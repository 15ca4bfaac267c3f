/*
 * Flattens a conversation's tree of entries into a row of steps, so that playing it needs only an
 * index and no stack. StepWriter walks the tree in reading order, appends steps and fills in the
 * targets of tests, jumps and menus once the place they lead to is known. Jumps to labels are
 * gathered on the way and resolved at the end, because a label may come after its jump.
 */
#include "engine/dialogue/conversation.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

using Kind = DialogueStep::Kind;

class StepWriter {
 public:
  std::vector<DialogueStep> Write(const Conversation& conversation) {
    AddAll(conversation.entries);
    for (const size_t jump : labelJumps_) {
      const std::string& label = steps_[jump].entry->jump;
      if (!labels_.contains(label))
        throw Error("entry {}: there is no label \"{}\"", steps_[jump].number, label);
      steps_[jump].target = labels_[label];
    }
    return std::move(steps_);
  }

 private:
  size_t Add(Kind kind, const DialogueEntry& entry, int number) {
    steps_.push_back({kind, &entry, number});
    return steps_.size() - 1;
  }

  /// Makes an earlier step lead to the next one to be added.
  void LeadHere(size_t step) { steps_[step].target = steps_.size(); }

  void AddAll(const std::vector<DialogueEntry>& entries) {
    for (const DialogueEntry& entry : entries) AddEntry(entry);
  }

  void AddEntry(const DialogueEntry& entry) {
    const int number = ++entryCount_;
    // The label stands for the entry's first step, so a jump to it tests the condition again. On
    // an entry that adds no steps it means whatever follows, which may be the end of the row.
    if (!entry.label.empty() && !labels_.emplace(entry.label, steps_.size()).second) {
      throw Error("entry {}: the label \"{}\" is taken", number, entry.label);
    }
    if (entry.condition.empty()) return AddBody(entry, number, !entry.text.IsEmpty());

    // With a condition, a text and one spoken entry in `otherwise`, the row is Test 0, Say 1, Jump
    // 2, Say 3. The test leads to 3 when it fails, and the jump leads to 4, past the alternative.
    const size_t test = Add(Kind::Test, entry, number);
    AddBody(entry, number, !entry.text.IsEmpty());
    const size_t skip = Add(Kind::Jump, entry, number);
    LeadHere(test);
    AddAll(entry.otherwise);
    LeadHere(skip);
  }

  void AddBody(const DialogueEntry& entry, int number, bool spoken) {
    if (!entry.script.empty()) Add(Kind::Run, entry, number);
    if (spoken) Add(Kind::Say, entry, number);
    if (!entry.responses.empty()) AddMenu(entry, number);
    AddAll(entry.entries);
    if (!entry.jump.empty()) labelJumps_.push_back(Add(Kind::Jump, entry, number));
    if (entry.stop) Add(Kind::Stop, entry, number);
  }

  void AddMenu(const DialogueEntry& entry, int number) {
    // Two responses with nothing to play give Offer 0, Offer 1, Ask 2, Jump 3, Jump 4. The offers
    // lead to 3 and 4; the ask and both jumps lead to 5.
    size_t offer = steps_.size();
    for (const DialogueEntry& response : entry.responses) Add(Kind::Offer, response, 0);
    std::vector<size_t> exits = {Add(Kind::Ask, entry, number)};
    for (const DialogueEntry& response : entry.responses) {
      // The offers were added with number 0, since entries nested in one response are counted
      // before the next response.
      const int responseNumber = steps_[offer].number = ++entryCount_;
      LeadHere(offer++);
      // A response's text is its choice in the menu, so it isn't also said as a line.
      AddBody(response, responseNumber, false);
      exits.push_back(Add(Kind::Jump, response, responseNumber));
    }
    for (const size_t exit : exits) LeadHere(exit);
  }

  std::vector<DialogueStep> steps_;
  std::map<std::string, size_t> labels_;
  std::vector<size_t> labelJumps_;
  int entryCount_ = 0;
};

}  // namespace

void DialogueEntry::Describe(Type<DialogueEntry>& type) {
  type.Field("label", &DialogueEntry::label)
      .Field("condition", &DialogueEntry::condition)
      .Field("script", &DialogueEntry::script)
      .Field("speaker", &DialogueEntry::speaker)
      .Field("text", &DialogueEntry::text)
      .Field("responses", &DialogueEntry::responses)
      .Field("entries", &DialogueEntry::entries)
      .Field("jump", &DialogueEntry::jump)
      .Field("stop", &DialogueEntry::stop)
      .Field("otherwise", &DialogueEntry::otherwise);
}

void Conversation::Describe(Type<Conversation>& type) {
  type.Field("title", &Conversation::title)
      .Field("conversant", &Conversation::conversant)
      .Field("entries", &Conversation::entries);
}

std::vector<DialogueStep> Conversation::Steps() const { return StepWriter().Write(*this); }

}  // namespace Engine
