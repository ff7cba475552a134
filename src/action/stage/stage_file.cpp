/*
 * Reads a stage by name from text files into a StageRecord. ReadStage looks for the file in each
 * mode's folder and feeds its lines to a StageParser, which appends chunks and sets sky, flagship
 * and tutorial. A chunk line names a theme and a drawing in it; ParseTheme turns the theme's grid
 * characters into marks by way of a legend. Mistakes in the files are thrown as StageFileError
 * with path and line number. Text comes only from the caller's source, so the parser does not
 * depend on where files are kept.
 */
#include "action/stage/stage_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <utility>
#include <variant>

#include "action/stage/stage_geometry.h"

namespace action {
namespace {

// A line that says something, split into words, which knows where it stands.
struct Line {
  std::string Path;
  int Number = 0;
  std::vector<std::string> Words;

  // The message reads like "stages/story/first.stage:7: unknown command 'skye'".
  [[noreturn]] void Fail(std::string_view what) const {
    throw StageFileError(fmt::format("{}:{}: {}", Path, Number, what));
  }

  const std::string& Argument() const {
    if (Words.size() < 2) Fail(fmt::format("'{}' needs a value", Words[0]));
    return Words[1];
  }
};

std::vector<Line> SplitLines(const std::string& path, const std::string& text) {
  std::vector<Line> lines;
  std::istringstream stream(text);
  int number = 0;
  for (std::string raw; std::getline(stream, raw);) {
    // Blank and comment lines are counted too, although they are dropped below, so that numbers in
    // messages match the file.
    Line line{path, ++number, {}};
    // Without a comment, find returns npos and substr keeps the whole line.
    std::istringstream words(raw.substr(0, raw.find("//")));
    for (std::string word; words >> word;) line.Words.push_back(word);
    if (!line.Words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The text before and after the first separator; without one, all of it and nothing.
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
  // Only the first separator cuts: "travel=-3" gives "travel" and "-3", while "a=b=c" gives "a"
  // and "b=c".
  const size_t at = text.find(separator);
  if (at == std::string::npos) return {text, ""};
  return {text.substr(0, at), text.substr(at + 1)};
}

template <class Number>
Number ParseNumber(const Line& line, const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up. "3x" parses as 3 but stops before the x, so it fails, as does
  // an empty text.
  if (result.ec != std::errc() || result.ptr != end) line.Fail(fmt::format("'{}' is not a valid number", text));
  return value;
}

template <class Value>
const Value& Lookup(const Line& line, const std::map<std::string, Value>& table, const std::string& name,
                    std::string_view what) {
  const auto found = table.find(name);
  if (found == table.end()) line.Fail(fmt::format("unknown {} '{}'", what, name));
  return found->second;
}

// Chunk files

// What a character of a grid stands for.
struct Mark {
  MarkerRecord Marker;
  // A spot is ordinary gold until HideTreasure gives it another kind.
  bool IsTreasureSpot = false;
};

struct MarkKind {
  Mark Defaults;
  // The names of the settings that a mark of this kind accepts; each must also be in the Settings
  // table.
  std::vector<std::string_view> Settings = {};
};

const std::map<std::string, MarkKind> MarkKinds = {
    {"asteroid", {{{MarkerKind::Asteroid}}}},
    {"gold", {{{MarkerKind::Gold}}}},
    {"treasure", {{{MarkerKind::Gold}, true}}},
    {"diamond", {{{MarkerKind::Diamond}}}},
    {"box", {{{MarkerKind::LootBox}}}},
    {"mine", {{{MarkerKind::Mine}}}},
    {"drone", {{{MarkerKind::ShipSimpleStatic}}}},
    {"patrol", {{{MarkerKind::ShipSimpleMoving}}, {"travel", "leg"}}},
    {"gunship", {{{MarkerKind::ShipWarStatic}}, {"interval", "first", "speed", "range", "aim"}}},
    {"prowler", {{{MarkerKind::ShipWarMoving}}, {"travel", "leg", "interval", "first", "speed", "range"}}},
    {"tower", {{{MarkerKind::AimingLaserTower}}, {"interval", "first", "speed", "range", "radius"}}},
    {"launcher",
     {{{.Kind = MarkerKind::MissileTower, .IntervalBetweenShots = 3, .ShotSpeed = 2}},
      {"interval", "first", "speed", "torque", "life", "radius"}}},
};

struct Setting {
  // A pointer to the field that the setting fills. Its type also decides how the text is parsed.
  std::variant<int MarkerRecord::*, float MarkerRecord::*> Field;
  // Off for travel and aim, where zero and negative values have a meaning.
  bool MustBePositive = true;
};

const std::map<std::string, Setting> Settings = {
    {"travel", {&MarkerRecord::Travel, false}},
    {"leg", {&MarkerRecord::LegSeconds}},
    {"interval", {&MarkerRecord::IntervalBetweenShots}},
    {"first", {&MarkerRecord::TimeToStart}},
    {"speed", {&MarkerRecord::ShotSpeed}},
    {"range", {&MarkerRecord::LaserRange}},
    {"aim", {&MarkerRecord::EulerY, false}},
    {"radius", {&MarkerRecord::AimingRangeRadius}},
    {"torque", {&MarkerRecord::MissileTorque}},
    {"life", {&MarkerRecord::MissileLife}},
};

// Written in the syntax of a theme file, because DefineMark reads it too. The second patrol is the
// first with its travel set to -3.
constexpr std::string_view StandardLegend =
    "# = asteroid\no = gold\n? = treasure\n* = mine\ne = drone\n> = patrol\n< = patrol travel=-3";

using Legend = std::map<std::string, Mark>;

// A chunk as drawn, its marks in reading order. While it is being read, their Z counts rows from the top.
struct Drawing {
  int Rows = 0;
  std::vector<Mark> Marks;
};

using Theme = std::map<std::string, Drawing>;

void ApplySetting(const Line& line, const MarkKind& kind, const std::string& word, MarkerRecord& marker) {
  const auto [name, text] = Cut(word, '=');
  if (std::ranges::find(kind.Settings, name) == kind.Settings.end()) {
    line.Fail(fmt::format("a {} has no setting '{}'", line.Words[2], name));
  }
  // Cannot throw, since the names allowed by MarkKinds are all in this table.
  const Setting& setting = Settings.at(name);
  // visit calls this with the field's own type, so an int field refuses "1.5". A setting without
  // "=" has an empty value and fails as well.
  const auto assign = [&, &value = text]<class Number>(Number MarkerRecord::*field) {
    marker.*field = ParseNumber<Number>(line, value);
    return marker.*field > 0;
  };
  const bool isPositive = std::visit(assign, setting.Field);
  if (setting.MustBePositive && !isPositive) line.Fail(fmt::format("'{}' must be above 0", name));
}

void DefineMark(const Line& line, Legend& legend) {
  if (line.Words[0].size() != 1 || line.Words.size() < 3) line.Fail("expected 'X = kind setting=value ...'");
  const MarkKind& kind = Lookup(line, MarkKinds, line.Words[2], "kind");
  Mark mark = kind.Defaults;
  for (const std::string& word : std::span(line.Words).subspan(3)) ApplySetting(line, kind, word, mark.Marker);
  // Replaces an earlier mark of the same character, so a theme can redefine a standard one. Rows
  // already drawn hold copies and keep the old meaning.
  legend[line.Words[0]] = mark;
}

bool Moves(MarkerKind kind) { return kind == MarkerKind::ShipSimpleMoving || kind == MarkerKind::ShipWarMoving; }

void DrawRow(const Line& line, const Legend& legend, Drawing& drawing) {
  const std::string& row = line.Words[0];
  if (line.Words.size() != 1 || row.size() != LaneColumns) line.Fail(fmt::format("a row has {} cells", LaneColumns));
  for (int column = 0; column < LaneColumns; ++column) {
    if (row[column] == '.') continue;
    Mark mark = Lookup(line, legend, row.substr(column, 1), "mark");
    // Column 0 is the left edge: with a half width of 3, columns 0 to 6 become x = -3 to 3.
    mark.Marker.X = column - LaneHalfWidth;
    mark.Marker.Z = drawing.Rows;
    // Checks where the flight ends. With a half width of 3, a travel of 3 is fine from x = 0 but
    // fails from x = 1, which would end at 4.
    if (Moves(mark.Marker.Kind) && std::abs(mark.Marker.X + mark.Marker.Travel) > LaneHalfWidth) {
      line.Fail(fmt::format("'{}' would fly out of the lane", row[column]));
    }
    drawing.Marks.push_back(mark);
  }
  // A row of dots adds no marks but still makes the chunk longer.
  ++drawing.Rows;
}

Theme ParseTheme(const std::string& path, const std::string& text) {
  Legend legend;
  // Each theme starts from the standard legend, and its own definitions come on top.
  for (const Line& line : SplitLines("standard legend", std::string(StandardLegend))) DefineMark(line, legend);

  Theme theme;
  Drawing* current = nullptr;
  for (const Line& line : SplitLines(path, text)) {
    if (line.Words[0] == "chunk") {
      if (theme.contains(line.Argument())) line.Fail(fmt::format("a second chunk '{}'", line.Argument()));
      // The pointer stays valid while more chunks are added, because a std::map does not move its
      // elements.
      current = &theme[line.Argument()];
    } else if (line.Words.size() > 1 && line.Words[1] == "=") {
      // May also stand between the rows of a chunk, and then holds for the rows after it.
      DefineMark(line, legend);
    } else if (current) {
      DrawRow(line, legend, *current);
    } else {
      line.Fail("a row before the first 'chunk'");
    }
  }
  return theme;
}

// Stage files

const std::map<std::string, StageTutorial> Tutorials = {
    {"combo", StageTutorial::Combo}, {"reminder", StageTutorial::Reminder},
    {"mines", StageTutorial::Mines}, {"card-info", StageTutorial::CardInfo},
    {"hold", StageTutorial::Hold},   {"hold-reset", StageTutorial::HoldReset},
};

const std::map<std::string, MarkerKind> Treasures = {
    {"gold", MarkerKind::Gold}, {"diamond", MarkerKind::Diamond}, {"box", MarkerKind::LootBox}};

constexpr std::pair<std::string_view, StageKind> StageFolders[] = {
    {"story", StageKind::Story}, {"scramble", StageKind::Scramble}, {"arcade", StageKind::Arcade}};

void Mirror(Drawing& drawing) {
  for (Mark& mark : drawing.Marks) {
    MarkerRecord& marker = mark.Marker;
    marker.X = -marker.X;
    // An aim of 90 becomes 270. The fmod brings the 360 that 0 would give back to 0.
    marker.EulerY = std::fmod(360 - marker.EulerY, 360.0f);
    // Turning x and travel together keeps the flight inside the lane, so DrawRow's check still
    // holds.
    if (Moves(marker.Kind)) marker.Travel = -marker.Travel;
  }
}

void HideTreasure(const Line& line, const std::string& list, Drawing& drawing) {
  std::istringstream names(list);
  for (std::string name; std::getline(names, name, ',');) {
    // Takes the first free spot in reading order, from the top row down. "treasure=diamond,box"
    // makes the first spot a diamond and the second a box; the others stay gold. Mirror keeps the
    // order of the marks, so it does not matter which option comes first.
    const auto spot = std::ranges::find(drawing.Marks, true, &Mark::IsTreasureSpot);
    if (spot == drawing.Marks.end()) line.Fail("more treasure than the chunk has spots");
    spot->Marker.Kind = Lookup(line, Treasures, name, "treasure");
    // Marks the spot as used, so the next name goes to the next one.
    spot->IsTreasureSpot = false;
  }
}

// Builds one stage line by line, reading each theme that it names once.
class StageParser {
 public:
  StageParser(const StageFileSource& source, StageRecord& stage) : _source(source), _stage(stage) {}

  void Parse(const Line& line) {
    const std::string& command = line.Words[0];
    if (command == "chunk") {
      AddChunk(line);
      return;
    }
    if (command == "gate") {
      // A gate needs no drawing: it is one row with the reload gate and the spawn point for a
      // revive.
      Append({"gate", 1, false, {{MarkerKind::DeckReload}, {MarkerKind::SpawnPoint}}});
      return;
    }
    if (command == "sky") {
      SetSky(line);
      return;
    }
    if (command == "flagship") {
      ShowFlagship();
      return;
    }
    if (command != "tutorial") line.Fail(fmt::format("unknown command '{}'", command));
    _stage.Tutorial = Lookup(line, Tutorials, line.Argument(), "tutorial");
  }

 private:
  void ShowFlagship() { _stage.Flagship = true; }

  void SetSky(const Line& line) {
    _stage.Sky = ParseNumber<int>(line, line.Argument());
    if (_stage.Sky < 1 || _stage.Sky > StageSkyCount) line.Fail(fmt::format("skies are 1 to {}", StageSkyCount));
  }

  void AddChunk(const Line& line) {
    // "belt/wide" means the drawing "wide" in the theme "belt". Without a slash the name is empty,
    // and no chunk is found.
    const auto [theme, name] = Cut(line.Argument(), '/');
    // A copy, so that mirroring or hiding treasure leaves the stored theme as it was for later
    // lines.
    Drawing drawing = Lookup(line, LoadTheme(line, theme), name, "chunk");
    for (const std::string& word : std::span(line.Words).subspan(2)) {
      const auto [option, value] = Cut(word, '=');
      if (word == "mirror") {
        Mirror(drawing);
      } else if (option == "treasure") {
        HideTreasure(line, value, drawing);
      } else {
        line.Fail(fmt::format("unknown option '{}'", word));
      }
    }

    ChunkRecord chunk{line.Argument(), drawing.Rows, false, {}};
    for (Mark& mark : drawing.Marks) {
      // Turns rows counted from the top into z counted from the near end. Of 5 rows, the top one
      // goes from 0 to 4 and the bottom one from 4 to 0.
      mark.Marker.Z = drawing.Rows - 1 - mark.Marker.Z;
      chunk.Markers.push_back(mark.Marker);
    }
    Append(std::move(chunk));
  }

  void Append(ChunkRecord chunk) {
    if (_stage.Chunks.empty()) {  // Make room for the ship.
      // A first chunk of 5 rows becomes 6 long, with its markers on rows 1 to 5 and row 0 empty.
      ++chunk.LengthZ;
      for (MarkerRecord& marker : chunk.Markers) ++marker.Z;
    }
    _stage.Chunks.push_back(std::move(chunk));
  }

  const Theme& LoadTheme(const Line& line, const std::string& name) {
    if (const auto known = _themes.find(name); known != _themes.end()) return known->second;
    const std::string path = fmt::format("chunks/{}.chunks", name);
    const std::optional<std::string> text = _source(path);
    if (!text) line.Fail(fmt::format("there is no {}", path));
    // The reference returned points into the map and stays good when other themes are added.
    return _themes[name] = ParseTheme(path, *text);
  }

  // Both references must outlive the parser, which keeps no copy of either.
  const StageFileSource& _source;
  StageRecord& _stage;
  std::map<std::string, Theme> _themes;
};

// The backend names the day's arcade level, and must not be able to name any other file.
bool IsPlainName(std::string_view name) {
  // The unsigned char is needed because isalnum is undefined for the negative values that a plain
  // char can hold. Dots and slashes are refused, so a name cannot leave its folder.
  return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

}  // namespace

std::optional<StageRecord> ReadStage(std::string_view sceneName, const StageFileSource& source) {
  if (!IsPlainName(sceneName)) return std::nullopt;
  // The folder decides the kind. If two folders have the name, the earlier one in the table wins.
  for (const auto& [folder, kind] : StageFolders) {
    const std::string path = fmt::format("stages/{}/{}.stage", folder, sceneName);
    const std::optional<std::string> text = source(path);
    if (!text) continue;

    StageRecord stage;
    stage.Name = sceneName;
    stage.Kind = kind;
    StageParser parser(source, stage);
    for (const Line& line : SplitLines(path, *text)) parser.Parse(line);
    // Must come before the end chunk is added, after which the list is never empty.
    if (stage.Chunks.empty()) Line{path, 1, {}}.Fail("a stage needs at least one chunk");
    // The end chunk has no markers; BuildChunk goes by its IsStageEnd flag.
    stage.Chunks.push_back({"end", EndChunkLength, true, {}});
    return stage;
  }
  return std::nullopt;
}

}  // namespace action
