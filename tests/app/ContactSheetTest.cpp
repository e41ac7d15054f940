// Lays every icon and figure out on a sheet, with its id and name, to be looked at side by side. With
// DREVOMIL_SHOTS naming a folder, the sheets are saved there.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/Wiring.h"
#include "data/GameDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "support/engine/Finger.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

// Screen width in pixels. The sheet grows in height with the number of pictures, while the width
// and the eight columns stay fixed.
constexpr int kSheetWidth = 1080;
constexpr int kColumns = 8;
// The slot sits at the top of the cell and the 44 high label at its bottom edge: 120 + 44 = 164,
// which leaves 8 of the 172 between picture and text.
constexpr Vector2 kCell{132, 172};
constexpr int kSlot = 120;
/// A picture changes at least this share of its slot.
constexpr float kLeastInk = 0.03f;

struct SheetEntry {
  std::string path;
  std::string label;
};

/// "100 飞剑" for a file named after a record, else the file's name.
std::string LabelOf(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
  // file name.
  const std::string file = path.substr(path.rfind('/') + 1);
  // The test for empty comes first because all_of holds for an empty string, and stoi would then
  // throw on it.
  const bool isId = !file.empty() && std::ranges::all_of(file, [](char c) { return c >= '0' && c <= '9'; });
  if (!isId) return file;
  const int id = std::stoi(file);
  // Pictures in this folder are numbered by the props table. For a numbered file elsewhere,
  // weapons, souls and talents are asked in that order and the first record with the id gives the
  // name.
  if (path.starts_with("UISprites/PropIcons/")) {
    const PropInfo* prop = GameDataManager->GetPropInfo(id);
    return prop ? file + " " + prop->Name : file;
  }
  for (const auto* records :
       {&GameDataManager->WeaponInfoDict, &GameDataManager->SoulInfoDict, &GameDataManager->TalentInfoDict}) {
    if (const auto found = records->find(id); found != records->end())
      return file + " " + found->second->name;
  }
  return file;
}

// The order of the result matters: an entry's index later names its cell and pairs it with its
// icon. Paths come without extension, as "Sheet/Blank" for Blank.svg.
std::vector<SheetEntry> EntriesOf(std::initializer_list<std::string_view> folders) {
  std::vector<SheetEntry> entries;
  for (const std::string_view folder : folders) {
    for (const std::string& path : Resources::List(folder, Sprite::kExtension)) {
      entries.push_back({path, LabelOf(path)});
    }
  }
  return entries;
}

class ContactSheetTest : public ProfileTest {
 protected:
  void Configure(EngineOptions& options) override {
    ProfileTest::Configure(options);
    RegisterGameComponents(options.components);
  }
  // Offscreen drawing starts before the base class launches, so a renderer is already there for
  // whatever the launch sets up.
  void OnLaunch() override {
    Graphics::StartOffscreen(DrawMode::OnRequest);
    ProfileTest::OnLaunch();
  }

  /// Lays the pictures out on a canvas the size of the screen.
  Ref<SceneObject> LayOut(const std::vector<SheetEntry>& entries) {
    // Rounds up, so that a last row that is partly filled still gets its height: 80 entries make
    // (80 + 7) / 8 = 10 rows, 81 make 11, and none make 0.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    // 81 entries give 11 * 172 + 80 = 1972. Of the extra 80, the grid's margin of 20 above and
    // below takes 40.
    const Vector2Int screen(kSheetWidth, static_cast<int>(rows * kCell.y) + 80);
    engine->SetScreenSize(screen);
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const SheetEntry& entry = entries[i];
      // FaintPictures finds the icon again by the path Grid/Cell{i}/Slot/Icon, so the names of
      // cell, slot and icon have to change in both places together.
      cells.push_back({{"name", fmt::format("Cell{}", i)},
                       {"children",
                        {{{"name", "Slot"},
                          {"template", "UI/Common/IconSlot"},
                          {"components", {{"Widget", {{"anchor", "Top"}, {"size", kSlot}}}}},
                          {"overrides", {{"Icon", {{"components", {{"Image", {{"sprite", entry.path}}}}}}}}}},
                         {{"name", "Label"},
                          {"template", "UI/Common/LabelNote"},
                          {"components",
                           {{"Widget", {{"anchor", "BottomEdge"}, {"size", {0, 44}}}},
                            {"Text", {{"text", entry.label}, {"fontSize", 20}}}}}}}}});
    }
    // The canvas takes the screen's own size as its reference, so that sizes given here in units
    // come out as the same number of pixels.
    const nlohmann::ordered_json sheet = {
        {"components", {{"Canvas", {{"referenceSize", {screen.x, screen.y}}}}}},
        {"children",
         {{{"name", "Paper"},
           {"components",
            {{"Widget", {{"anchor", "Fill"}}}, {"Image", {{"sprite", "UISprites/Frames/Panel"}}}}}},
          {{"name", "Grid"},
           {"components",
            {{"Widget", {{"anchor", "Fill"}, {"margin", 20}}},
             {"GridLayout", {{"cellSize", {kCell.x, kCell.y}}, {"columns", kColumns}}}}},
           {"children", cells}}}}};
    const Ref<SceneObject> root = Build(sheet.dump());
    Widgets::LayOut();
    return root;
  }

  // The picture is returned whether or not it is saved; without the variable getenv gives null and
  // no file is written.
  static Picture Shoot(const std::string& name) {
    Picture picture = Graphics::Capture();
    if (const char* folder = std::getenv("DREVOMIL_SHOTS"))
      picture.SavePng(fmt::format("{}/{}.png", folder, name));
    return picture;
  }

  /// The pictures that hardly change their slot: drawn blank, or in the slot's own colours.
  std::vector<std::string> FaintPictures(const std::vector<SheetEntry>& entries, const std::string& name) {
    // The sheet is drawn twice, with the icons and with them hidden, and the two pictures are
    // compared inside each icon's rectangle. Frame, paper and label are the same in both and
    // cancel out, so what differs is the icon's own ink.
    const Ref<SceneObject> root = LayOut(entries);
    Step();
    const Picture drawn = Shoot(name);
    // Kept in the order of the entries, since the last loop reads icons[i] and entries[i] as a
    // pair.
    std::vector<Ref<SceneObject>> icons;
    for (std::size_t i = 0; i < entries.size(); ++i)
      icons.push_back(FindWidget(fmt::format("Grid/Cell{}/Slot/Icon", i)));
    for (const Ref<SceneObject>& icon : icons) icon->SetActive(false);
    // Advances the scene as before the first picture, so that the hiding has taken effect when the
    // second one is captured.
    Step();
    const Picture empty = Graphics::Capture();
    std::vector<std::string> faint;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Rect rect = Widget::Of(*icons[i]).ScreenRect();
      int changed = 0;
      int all = 0;
      for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x, ++all) {
          const Color a = drawn.At(x, y);
          const Color b = empty.At(x, y);
          // The comparison adds 1 or 0. A difference of 0.06 in each of red, green and blue sums
          // to 0.18 and counts; 0.04 in each sums to 0.12 and does not.
          changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
        }
      }
      // A rectangle without pixels needs its own test, since 0 < 0.03 * 0 is false and the picture
      // would pass. In a rectangle of 120 by 120, 14400 pixels, fewer than 432 changed ones make
      // the picture faint.
      if (all == 0 || changed < kLeastInk * all) faint.push_back(entries[i].path);
    }
    Destroy(root);
    return faint;
  }
};

TEST_F(ContactSheetTest, EveryIconShowsInItsSlot) {
  const std::vector<SheetEntry> entries =
      EntriesOf({"UISprites/WeaponIcons", "UISprites/PropIcons", "UISprites/GameUI"});
  // An empty list has no faint pictures, so without this lower bound a wrong folder name would let
  // the test pass.
  EXPECT_GT(entries.size(), 80u);
  EXPECT_THAT(FaintPictures(entries, "icons"), testing::IsEmpty());
}

TEST_F(ContactSheetTest, EveryFigureAndPickUpShowsInItsSlot) {
  const std::vector<SheetEntry> entries =
      EntriesOf({"Art/Figures", "Art/Props", "Art/Maps", "Art/Scenery", "Art/Shots"});
  EXPECT_GT(entries.size(), 70u);
  EXPECT_THAT(FaintPictures(entries, "figures"), testing::IsEmpty());
}

TEST_F(ContactSheetTest, APictureThatDrawsNothingIsNamed) {
  // Black at an opacity of 0.01 moves a channel by about 0.01 at most, some 0.03 over the three,
  // far below the 0.15 that a changed pixel needs. The circle of the second picture covers about
  // 69% of its square.
  WriteContent("Sheet/Blank.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
               R"(<rect width="64" height="64" fill="#000000" fill-opacity="0.01"/></svg>)");
  WriteContent("Sheet/Seen.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                 R"(<circle cx="32" cy="32" r="30" fill="#c8402e"/></svg>)");
  EXPECT_THAT(FaintPictures(EntriesOf({"Sheet"}), "sheet"), testing::ElementsAre("Sheet/Blank"));
}

}  // namespace
}  // namespace drevomil
