// The end-of-game statistics: the sentences for sets of seat records (who wins each
// title, ties, the pensioner's parts, the aggressive player's lines, empty names), and
// the modal window that paints them, with a picture.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "armscii.h"
#include "dialogs/statistics_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;
using platform::armscii::ToUtf8;

// One seat's figures, written positionally in the cases below. Counts left off the end stay 0, so
// {"Արամ", 10} is 10 card points and nothing else. Inserting or reordering a field silently shifts
// the numbers in the cases.
struct Record {
  const char* name;  // UTF-8
  int cardPoints = 0, tricks = 0, passes = 0;
  int announcementTens = 0, terzes = 0, fifties = 0, hundreds = 0, fours = 0, kemo = 0;
  int doubles = 0, redoubles = 0;
};

// Copies the records into the seats by index, converting each name from UTF-8. It reads records[0]
// to records[3] without a bounds check, so a case must list four seats even where a seat has only
// a name.
void Fill(PlayerStats (&stats)[4], const std::vector<Record>& records) {
  for (int i = 0; i < 4; ++i) {
    const Record& r = records[i];
    PlayerStats& s = stats[i];
    s.name = CString(platform::armscii::FromUtf8(r.name));
    s.cardPoints = r.cardPoints;
    s.tricks = r.tricks;
    s.passes = r.passes;
    s.announcementTens = r.announcementTens;
    s.terzes = r.terzes;
    s.fifties = r.fifties;
    s.hundreds = r.hundreds;
    s.fourOfAKinds = r.fours;
    s.kemoCount = r.kemo;
    s.doubles = r.doubles;
    s.redoubles = r.redoubles;
  }
}

using Lines = std::vector<std::pair<int, std::string>>;  // y and UTF-8 text

// A complete input with the full list of sentences expected from it. Partners sit at records 0 and
// 2 and at records 1 and 3, so the winners' sentence names one of those pairs.
struct Case {
  const char* what;
  std::vector<Record> records;  // You, Opponent1, Partner, Opponent2
  int ours, theirs;
  Lines lines;
};

// The trailing space belongs to the expected line, because the texts are compared exactly.
const char kFeltGood[] = "Ամբողջ խաղի ընթացքում իրեն շատ լավ էր զգում ";

// Seats 0 and 2 tie at 300 card points and seats 1 and 2 at 7 passes; the earlier seat is expected
// each time. With a single terz the closing line uses the singular "որում" and moves up to y 200.
const Case kOursWin{
    "ours won; ties keep the earlier seat; one terz; nobody doubled",
    {{"Արամ", 300, 20, 5, 2, 1}, {"Գագիկ", 250, 15, 7}, {"Անի", 300, 18, 7}, {"Սոնա", 100, 11, 2}},
    320,
    250,
    {{20, "Խաղն ավարտվեց Արամի և Անիի"},
     {40, "հաղթանակով 320 : 250 հաշվով:"},
     {80, "Ամենաարդյունավետ խաղացող ճանաչվեց Արամը:"},
     {100, "Ամբողջ խաղի ընթացքում նա տարել է 20 սաի,"},
     {120, "որոնցում պարունակվել է 300 միավոր:"},
     {160, "Խաղի թոշակառու ճանաչվեց Արամը:"},
     {180, "Ամբողջ խաղի ընթացքում նա բռնել է 1 հատ թերզ,"},
     {200, "որում պարունակվել է 2 միավոր:"},
     {280, "Ագրեսիվ խաղացողներ չկան:"},
     {340, kFeltGood},
     {360, "Գագիկը: Նա 7 անգամ ասել է՝ լավ եմ:"}}};

// The totals stay in the order ours : theirs although theirs won. Սոնա takes the first title with
// 260 points against Անի's 250, despite fewer tricks (17 to 24). Her 2 doubles and 1 redouble also
// come before Անի's 3 doubles, so doubles alone cannot decide that title.
const Case kTheirsWin{
    "theirs won; a terz and a fifty; doubles and a redouble",
    {{"Արամ", 200, 14, 3},
     {"Սոնա", 260, 17, 4, 7, 1, 1, 0, 0, 0, 2, 1},
     {"Մարո", 120, 9, 9},
     {"Անի", 250, 24, 1, 2, 0, 0, 0, 0, 1, 3}},
    180,
    310,
    {{20, "Խաղն ավարտվեց Սոնայի և Անիի"},
     {40, "հաղթանակով 180 : 310 հաշվով:"},
     {80, "Ամենաարդյունավետ խաղացող ճանաչվեց Սոնան:"},
     {100, "Ամբողջ խաղի ընթացքում նա տարել է 17 սաի,"},
     {120, "որոնցում պարունակվել է 260 միավոր:"},
     {160, "Խաղի թոշակառու ճանաչվեց Սոնան:"},
     {180, "Ամբողջ խաղի ընթացքում նա բռնել է 1 հատ թերզ,"},
     {200, "1 հատ 50,"},
     {220, "որոնցում պարունակվել է 7 միավոր:"},
     {260, "Ամենաագրեսիվ խաղացող ճանաչվեց Սոնան:"},
     {280, "Ամբողջ խաղի ընթացքում նա 2 անգամ ասել է քուանշ,"},
     {300, "1 անգամ՝ սուր:"},
     {340, kFeltGood},
     {360, "Մարոն: Նա 9 անգամ ասել է՝ լավ եմ:"}}};

// The first two entries are copies, so both constants must be defined above this array: dynamic
// initialisation within a file runs from top to bottom. The other entries cover name endings as
// well: Սոնա becomes "Սոնայի" but Latin Anna becomes "Annaի", and an empty name leaves the bare
// ending. Where nobody passed, the first seat is named with 0 passes.
const Case kCases[] = {
    kOursWin,
    kTheirsWin,
    {"every kind of announcement; doubles alone; the user's name empty",
     {{""}, {"Vahe"}, {"Աշոտ", 10, 0, 0, 40, 2, 1, 1, 1, 3, 4}, {"Lilit"}},
     301,
     300,
     {{20, "Խաղն ավարտվեց ի և Աշոտի"},
      {40, "հաղթանակով 301 : 300 հաշվով:"},
      {80, "Ամենաարդյունավետ խաղացող ճանաչվեց Աշոտը:"},
      {100, "Ամբողջ խաղի ընթացքում նա տարել է 0 սաի,"},
      {120, "որոնցում պարունակվել է 10 միավոր:"},
      {160, "Խաղի թոշակառու ճանաչվեց Աշոտը:"},
      {180, "Ամբողջ խաղի ընթացքում նա բռնել է 2 հատ թերզ,"},
      {200, "1 հատ 50, 1 հատ 100, 1 հատ 4 թուղթ, 3 հատ քեմո֊ռեքեմո,"},
      {220, "որոնցում պարունակվել է 40 միավոր:"},
      {260, "Ամենաագրեսիվ խաղացող ճանաչվեց Աշոտը:"},
      {280, "Ամբողջ խաղի ընթացքում նա 4 անգամ ասել է քուանշ:"},
      {340, kFeltGood},
      {360, "ը: Նա 0 անգամ ասել է՝ լավ եմ:"}}},
    {"no announcements; a redouble alone; two terzes make one part",
     {{"Արամ", 10}, {"Anna", 0, 0, 0, 4, 2}, {"Անի"}, {"Սոնա", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
     150,
     302,
     {{20, "Խաղն ավարտվեց Annaի և Սոնայի"},
      {40, "հաղթանակով 150 : 302 հաշվով:"},
      {80, "Ամենաարդյունավետ խաղացող ճանաչվեց Արամը:"},
      {100, "Ամբողջ խաղի ընթացքում նա տարել է 0 սաի,"},
      {120, "որոնցում պարունակվել է 10 միավոր:"},
      {160, "Խաղի թոշակառու ճանաչվեց Annaն:"},
      {180, "Ամբողջ խաղի ընթացքում նա բռնել է 2 հատ թերզ,"},
      {200, "որոնցում պարունակվել է 4 միավոր:"},
      {260, "Ամենաագրեսիվ խաղացող ճանաչվեց Սոնան:"},
      {280, "Ամբողջ խաղի ընթացքում նա 2 անգամ ասել է սուր:"},
      {340, kFeltGood},
      {360, "Արամը: Նա 0 անգամ ասել է՝ լավ եմ:"}}},
    {"nobody announced anything",
     {{"Արամ", 10}, {"Գագիկ"}, {"Անի"}, {"Սոնա"}},
     310,
     20,
     {{20, "Խաղն ավարտվեց Արամի և Անիի"},
      {40, "հաղթանակով 310 : 20 հաշվով:"},
      {80, "Ամենաարդյունավետ խաղացող ճանաչվեց Արամը:"},
      {100, "Ամբողջ խաղի ընթացքում նա տարել է 0 սաի,"},
      {120, "որոնցում պարունակվել է 10 միավոր:"},
      {180, "Թոշակառուներ չկան:"},
      {280, "Ագրեսիվ խաղացողներ չկան:"},
      {340, kFeltGood},
      {360, "Արամը: Նա 0 անգամ ասել է՝ լավ եմ:"}}},
};

// Comparing whole lists makes a missing, extra, reordered or shifted sentence fail, not just a
// wrong text.
TEST(StatisticsLinesTest, SentencesForTheSeatsRecords) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    PlayerStats stats[4];
    Fill(stats, c.records);
    Lines got;
    for (const StatisticsLine& line : StatisticsLines(stats, c.ours, c.theirs)) {
      // Back to UTF-8, to match the expected texts.
      got.emplace_back(line.y, ToUtf8(line.text.str()));
    }
    EXPECT_EQ(got, c.lines);
  }
}

// --- The window ------------------------------------------------------------------------

class StatisticsDialogTest : public DialogTest {
 protected:
  // Runs the window as the game-over step does; `look` sees it, then `close` ends it.
  INT_PTR Run(const Case& c, const std::function<void(HWND)>& look,
              const std::function<void(HWND)>& close) {
    CStatisticsDialog dialog;
    Fill(dialog.m_stats, c.records);
    dialog.m_ourTotal = c.ours;
    dialog.m_theirTotal = c.theirs;
    // Scripted before DoModal, which does not return until the window ends. The step captures by
    // reference, which holds because the dialog and both callbacks outlive that call.
    ScriptIdle({[&] {
      const HWND hwnd = ModalInFront();
      look(hwnd);
      close(hwnd);
    }});
    return dialog.DoModal();
  }
};

// Uses the case with the most sentences, 14 of them, including both optional lines at y 220 and
// 300.
TEST_F(StatisticsDialogTest, PaintsEachSentenceAtItsLine) {
  bool looked = false;
  const INT_PTR result = Run(
      kTheirsWin,
      [&](HWND hwnd) {
        // Proves that the checks ran. A failed ASSERT below leaves only this lambda, so the window
        // is still closed afterwards.
        looked = true;
        SavePicture(hwnd, "statistics.png");
        // The permanent map gives back the very object that Run created, so its members can be
        // read.
        auto* dialog = dynamic_cast<CStatisticsDialog*>(CWnd::FromHandlePermanent(hwnd));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_caption.GetText(), CString("Խաղի վիճակագրական տվյալները"_arm));
        const Pixels p = ReadClient(hwnd);
        for (const auto& [y, text] : kTheirsWin.lines) {
          SCOPED_TRACE(text);
          const Ink ink = InkIn(p, 0, y, p.width, y + 20);
          ASSERT_TRUE(ink.any);
          EXPECT_LT(ink.left, 24) << "written from x 20";
          EXPECT_LT(ink.right, p.width) << "the sentence fits the window";
        }
        // These are the gaps between the groups of sentences. Together with the loop above, every
        // 20-pixel band from y 20 to 400 is checked.
        for (int y : {60, 140, 240, 320, 380}) {
          EXPECT_FALSE(InkIn(p, 0, y, p.width, y + 20).any) << "no sentence at y " << y;
        }
      },
      [](HWND hwnd) { ClickControl(hwnd, CStatisticsDialog::kCloseId); });
  EXPECT_TRUE(looked);
  EXPECT_EQ(result, IDCANCEL);
}

// Each way of closing gets a fresh dialog from Run and must give the same IDCANCEL as the close
// button.
TEST_F(StatisticsDialogTest, EscAndTheCloseBoxEndItToo) {
  for (const auto& close : std::vector<std::function<void(HWND)>>{
           [](HWND) { headless::KeyPress(VK_ESCAPE); }, [](HWND d) { ClickCloseBox(d); }}) {
    EXPECT_EQ(Run(kOursWin, [](HWND) {}, close), IDCANCEL);
  }
}

}  // namespace
