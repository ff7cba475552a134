/*
 * Feeds save bytes to ByteArrayToProgress and checks either the record that comes out or the
 * message of the DamagedSave it throws. The bytes come from sample files, from streams spelled
 * record by record with Stream, or from a sample that is decoded, spoilt in memory and encoded
 * again. Records that merely lack something must be filled up, while impossible contents must be
 * refused. Matching the message shows that the intended check fired and not another one on the
 * way.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/progress/progress.h"
#include "core/save/nrbf_graph.h"
#include "core/save/progress_codec.h"
#include "core/save/progress_json.h"
#include "support/files.h"

namespace core {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// The samples were written by another implementation of the format.
std::string Sample(const std::string& name) { return tests::ReadFile(tests::Fixture("saves/" + name)); }

// Why the bytes are refused; empty when they are not.
std::string FaultIn(std::string_view bytes) {
  // A refusal by another exception, such as std::bad_alloc after a huge count, is not caught here
  // and fails the test.
  try {
    ByteArrayToProgress(bytes);
    return "";
  } catch (const DamagedSave& damage) {
    return damage.what();
  }
}

// Spells a stream by hand. Texts must be shorter than 128 bytes.
struct Stream {
  template <class... Parts>
  Stream& Put(Parts... parts) {
    (PutOne(parts), ...);
    return *this;
  }
  // One length byte, then the text without its terminator: "a" becomes 01 61. The format keeps
  // seven bits of a length in a byte, so 128 would need a second one.
  void PutOne(const char* text) { (Bytes += static_cast<char>(std::strlen(text))) += text; }
  // The argument's type sets the width: 1 adds four bytes, uint8_t{2} adds one. The bytes go out
  // in the machine's own order, which has to match the little-endian order of the format.
  void PutOne(auto number) { Bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

  // The start of an object whose one member is a record of its own.
  Stream& Holder(int id, const char* className, const char* member) {
    // The 1 is the member count. The object stays open: the next record put is the member's value,
    // which may be another Holder.
    return Put(NrbfRecord::SystemClassWithMembersAndTypes, id, className, 1, member, NrbfType::Object);
  }

  std::string Bytes;
};

// The first number is the id of the root object, so the record meant as the Progress carries id 1
// in the streams below.
Stream Begin() { return Stream().Put(NrbfRecord::Header, 1, -1, 1, 0); }

TEST(SaveFormat, ReadsAndRewritesTheSamplesWithEveryValueIntact) {
  for (const std::string name : {"version-16", "version-17"}) {
    const json expected = json::parse(Sample(name + ".json"));
    const auto read = ByteArrayToProgress(Sample(name + ".gd"));
    EXPECT_EQ(json::diff(expected, ProgressToJson(*read)), json::array()) << name;
    const auto reread = ByteArrayToProgress(ProgressToByteArray(*read));
    EXPECT_EQ(json::diff(expected, ProgressToJson(*reread)), json::array()) << name;
  }
}

TEST(SaveFormat, SkipsUnknownMembersAndLeavesAbsentOnesAtZero) {
  const auto old = ByteArrayToProgress(Sample("version-5.gd"));
  EXPECT_EQ(old->TotalGoldAmount, 4321);
  EXPECT_EQ(old->AllShips.at(0)->Level, 4);
  EXPECT_EQ(old->Challenges.size(), 0);
  // Zero is what the decoder leaves before migration: the same sample has HighFrameRate set once
  // the game has loaded it, as saving_test.cpp checks.
  EXPECT_FALSE(old->HighFrameRate);
  EXPECT_EQ(old->Language, "");
}

TEST(SaveFormat, ShipsThatSharedAnAttributeTableEachGetTheirOwn) {
  const auto progress = ByteArrayToProgress(Sample("version-16.gd"));
  progress->AllShips.at(0)->ShipDeck.DeckAttributes.at(CardType::CardDoubleLaser).Level = 9;
  EXPECT_EQ(progress->AllShips.at(1)->ShipDeck.DeckAttributes.at(CardType::CardDoubleLaser).Level, 1);
}

TEST(SaveFormat, RefusesATruncatedStream) {
  const std::string whole = Sample("version-17.gd");
  // Length 0 is included, so empty input must be refused too. The cut of a single byte below
  // covers the end, which the step may jump over.
  for (size_t length = 0; length < whole.size(); length += 499)
    EXPECT_NE(FaultIn(whole.substr(0, length)), "") << length;
  EXPECT_NE(FaultIn(whole.substr(0, whole.size() - 1)), "");
}

TEST(SaveFormat, RefusesHostileStreamsBeforeTheyCostAnything) {
  using enum NrbfRecord;
  // A count this large must be refused before memory is set aside for it. Three dimensions of it
  // multiply to about 2^93, which does not fit 64 bits either.
  constexpr int Huge = std::numeric_limits<int>::max();
  Stream deep = Begin();
  // The one element of each array is the next array, so ids 1 to 99999 nest that deep. A reader
  // that recursed without a limit could overflow the stack.
  for (int id = 1; id < 100'000; ++id) deep.Put(ObjectArray, id, 1);

  // In the String case the length is spelled FF FF FF FF 07: at seven bits a byte that is 28 ones
  // and three more, 2147483647, with no text behind it.
  const std::pair<Stream, const char*> cases[] = {
      {Begin().Put(ObjectArray, 1, Huge, NullRun, Huge, End), "more values"},
      {Begin().Put(Array, 1, uint8_t{2}, 3, Huge, Huge, Huge, NrbfType::Object), "more values"},
      {Begin().Put(SystemClassWithMembersAndTypes, 1, "Progress", Huge), "more values"},
      {Begin().Put(ObjectArray, 1, -1), "negative"},
      {Begin().Put(ObjectArray, 1, 2, NullRun, 3, End), "past the end"},
      {Begin().Put(String, 1, 0xFFFFFFFFu, uint8_t{7}), "ends early"},
      {deep, "too deeply"},
      {Begin().Put(ClassWithId, 1, 1, End), "from itself"},
      {Begin().Put(String, 1, "a", String, 1, "b", End), "used twice"},
      {Begin().Holder(1, "System.Diagnostics.Process", "Name").Put(Null, End), "expected a Progress"},
      {Begin().Holder(1, "Progress", "AllShips").Put(Reference, 1, End), "expected a System.Collections"},
      {Begin().Holder(1, "Progress", "AllShips").Put(Reference, 7, End), "missing"},
      {Begin().Holder(1, "Progress", "Quality").Put(String, 2, "high", End), "wrong type"},
      {Begin().Holder(1, "Progress", "LastUpdatedOn").Put(Primitive, NrbfPrimitive::DateTime, ~uint64_t{}, End),
       "date"},
  };
  for (const auto& [stream, fault] : cases) EXPECT_THAT(FaultIn(stream.Bytes), HasSubstr(fault));
  EXPECT_THAT(FaultIn(Begin().Bytes + std::string(MaxSaveBytes, '\0')), HasSubstr("larger than any record"));
}

// A reference takes a few bytes but stands for a whole ship. If each of the 1000 references got
// its own copy of the ship's 1000 numbers, some 11,000 bytes would grow into 1,000,000 numbers.
TEST(SaveFormat, RefusesAStreamThatMultipliesItselfThroughSharedReferences) {
  using enum NrbfRecord;
  constexpr int Copies = 1000;
  // Spells a list as its count and the array behind it. The array takes id + 1, so the first list
  // uses ids 2 and 3 and the ship can be 4; the elements are left to the caller.
  const auto listOf = [](Stream& stream, int id, int count) -> Stream& {
    stream.Put(SystemClassWithMembersAndTypes, id, "System.Collections.Generic.List`1", 2, "_size", "_items");
    return stream.Put(NrbfType::Primitive, NrbfType::Object, NrbfPrimitive::Int32, count, ObjectArray, id + 1, count);
  };
  Stream stream = Begin().Holder(1, "Progress", "AllShips");
  listOf(stream, 2, Copies);
  for (int i = 0; i < Copies; ++i) stream.Put(Reference, 4);
  listOf(stream.Holder(4, "ShipModel", "ShipHullsIdList"), 5, Copies);
  for (int i = 0; i < Copies; ++i) stream.Put(Primitive, NrbfPrimitive::Int32, 0);

  EXPECT_THAT(FaultIn(stream.Put(End).Bytes), HasSubstr("larger than the stream"));
}

// Found by the fuzzer: the record was accepted, and the next save of it was not.
TEST(SaveFormat, RefusesADealWithoutACard) {
  using enum NrbfRecord;
  Stream stream = Begin().Holder(1, "Progress", "DailyDeals").Holder(2, "DailyDeals", "_todayDeals");
  stream.Put(ObjectArray, 3, 1).Holder(4, "DealModel", "CardTypo").Put(Null, End);
  EXPECT_EQ(FaultIn(stream.Bytes), "impossible CardType");
}

// As a writer that never wrote the member would leave the stream.
std::string WithoutMember(std::string bytes, const std::string& name) {
  const std::string written = static_cast<char>(name.size()) + name;
  size_t found = bytes.find(written);
  EXPECT_NE(found, std::string::npos) << name;
  // Changes the last letter, Energy to Energ_, and keeps the length, so the stream still parses
  // and the reader meets an unknown member where the known one was.
  for (; found != std::string::npos; found = bytes.find(written, found)) bytes[found + name.size()] = '_';
  return bytes;
}

TEST(SaveFormat, FillsWhatARecordLacksAsANewRecordHasItAndKeepsTheRest) {
  using enum CardDeckType;
  const auto sample = ByteArrayToProgress(Sample("version-17.gd"));
  auto spoilt = ByteArrayToProgress(Sample("version-17.gd"));
  ShipDeckModel& deck = spoilt->AllShips[0]->ShipDeck;
  deck.DeckAttributes.erase(CardType::CardKamikaze);
  // A changed level beside the erased card shows that the gap is filled without resetting the rest
  // of the table.
  deck.DeckAttributes[CardType::CardDoubleLaser].Level = 5;
  deck.FullDeck.erase(diagonalDeck);
  spoilt->AllShips[1]->ShipDeck.FullDeck.clear();
  spoilt->DisposableDeck.erase(verticalDeck);
  const std::string bytes = ProgressToByteArray(*spoilt);

  const auto read = ByteArrayToProgress(WithoutMember(WithoutMember(bytes, "Energy"), "wareHouse"));
  const ShipDeckModel& fighter = read->AllShips[0]->ShipDeck;
  EXPECT_EQ(fighter.DeckAttributes.at(CardType::CardKamikaze),
            Constants::CARD_TYPE_ATTRIBUTES.at(CardType::CardKamikaze));
  EXPECT_EQ(fighter.DeckAttributes.at(CardType::CardDoubleLaser).Level, 5);
  EXPECT_EQ(fighter.FullDeck.at(diagonalDeck),
            ShipDeckModel::DefaultShipDeckForType(ShipType::ShipTypeFighter).FullDeck.at(diagonalDeck));
  EXPECT_EQ(fighter.FullDeck.at(horizontalDeck), sample->AllShips[0]->ShipDeck.FullDeck.at(horizontalDeck));
  EXPECT_EQ(read->AllShips[1]->ShipDeck.FullDeck,
            ShipDeckModel::DefaultShipDeckForType(ShipType::ShipTypeBomber).FullDeck);
  EXPECT_EQ(read->DisposableDeck.at(verticalDeck), CardCounts{});
  EXPECT_EQ(read->DisposableDeck.at(specialDeck), sample->DisposableDeck.at(specialDeck));
  for (const auto& ship : read->AllShips) EXPECT_EQ(ship->Energy->CurrentEnergy(), Constants::PLAYER_SHIP_ENERGY_MAX);
  for (const auto& slot : read->wareHouse) EXPECT_TRUE(slot->placeholder);
  EXPECT_EQ(read->TotalGoldAmount, sample->TotalGoldAmount);
}

TEST(SaveFormat, RefusesARecordThatTheGameCouldNotRunOn) {
  const std::pair<void (*)(Progress&), const char*> cases[] = {
      {[](Progress& p) { p.AllShips.clear(); }, "no ships"},
      {[](Progress& p) { p.AllShips[1] = nullptr; }, "missing"},
      {[](Progress& p) { p.AllShips[1]->Level = 101; }, "ship level"},
      {[](Progress& p) { p.AllShips[0]->Type = ShipType{4}; }, "impossible ShipType"},
      {[](Progress& p) { p.AllShips[0]->Energy = std::make_shared<ShipEnergyModel>(); }, "impossible energy"},
      {[](Progress& p) { p.AllShips[0]->ShipDeck.DeckAttributes[CardType::CardKamikaze].Level = 0; }, "card level"},
      {[](Progress& p) { p.DisposableDeck[CardDeckType::specialDeck][CardType{1234}] = 1; }, "impossible CardType"},
      {[](Progress& p) { p.DisposableDeck[CardDeckType::specialDeck].begin()->second = -1; }, "number of cards"},
      {[](Progress& p) { p.wareHouse[2] = nullptr; }, "missing"},
      {[](Progress& p) { p.wareHouse[0]->totalTime = NAN; }, "not finite"},
      {[](Progress& p) { p.Quality = 3; }, "quality"},
  };
  const std::string sample = Sample("version-17.gd");
  for (const auto& [spoil, fault] : cases) {
    const auto progress = ByteArrayToProgress(sample);
    spoil(*progress);
    // ProgressToByteArray runs before FaultIn is entered, so it has to write the spoilt record
    // without throwing; the refusal must come from reading.
    EXPECT_THAT(FaultIn(ProgressToByteArray(*progress)), HasSubstr(fault));
  }
}

}  // namespace
}  // namespace core
