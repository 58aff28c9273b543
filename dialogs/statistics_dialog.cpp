/*
 * Turns four players' counters and the final totals into positioned Armenian sentences and paints
 * them. StatisticsLines writes the result first and then calls one helper for each title; a helper
 * chooses its player through Pick and appends lines at fixed heights, so a helper that grew by a
 * line could run into the next one's space. OnPaint rebuilds the list from the dialog's fields at
 * every paint, and nothing is cached in between.
 */
#include "dialogs/statistics_dialog.h"

#include "armscii.h"
#include "model/number_text.h"
#include "support/name_endings.h"

namespace {

// These values index the stats arrays, and Pick walks them in this order, so renumbering them
// would also change who wins a tie.
enum SeatIndex { kYou = 0, kOpponent1 = 1, kPartner = 2, kOpponent2 = 3 };

// The record with the greatest measure; the earliest of equal ones.
template <class Measure>
const PlayerStats& Pick(const PlayerStats (&stats)[4], Measure measure) {
  int chosen = kYou;
  for (int i = kOpponent1; i <= kOpponent2; ++i) {
    // The comparison is strict, so an equal later seat does not replace the earlier one: counters
    // 5, 9, 9, 2 choose index 1.
    if (measure(stats[i]) > measure(stats[chosen])) chosen = i;
  }
  return stats[chosen];
}

CString Number(int n) { return IntToString(n); }

void MostEffective(const PlayerStats (&stats)[4], std::vector<StatisticsLine>& lines) {
  const PlayerStats& p = Pick(stats, [](const PlayerStats& s) { return s.cardPoints; });
  lines.push_back({80, "Ամենաարդյունավետ խաղացող ճանաչվեց "_arm + AddDefiniteArticle(p.name) + ":"});
  lines.push_back({100, "Ամբողջ խաղի ընթացքում նա տարել է "_arm + Number(p.tricks) + " սաի,"_arm});
  lines.push_back({120, "որոնցում պարունակվել է "_arm + Number(p.cardPoints) + " միավոր:"_arm});
}

void Pensioner(const PlayerStats (&stats)[4], std::vector<StatisticsLine>& lines) {
  const PlayerStats& p = Pick(stats, [](const PlayerStats& s) { return s.announcementTens; });
  // The player was picked by announcement tens, but whether there is a pensioner at all depends on
  // this count of announcements. It is summed in long long so that five int counters cannot
  // overflow.
  const long long k = static_cast<long long>(p.kemoCount) + p.fourOfAKinds + p.hundreds +
                      p.fifties + p.terzes;
  if (k <= 0) {
    lines.push_back({180, CString("Թոշակառուներ չկան:"_arm)});
    return;
  }
  lines.push_back({160, "Խաղի թոշակառու ճանաչվեց "_arm + AddDefiniteArticle(p.name) + ":"});
  // Each part: a blank, the count and its words, ending in a comma.
  const struct {
    int count;
    const char* words;
  } kinds[] = {{p.terzes, " հատ թերզ,"_arm},
               {p.fifties, " հատ 50,"_arm},
               {p.hundreds, " հատ 100,"_arm},
               {p.fourOfAKinds, " հատ 4 թուղթ,"_arm},
               {p.kemoCount, " հատ քեմո֊ռեքեմո,"_arm}};
  std::vector<CString> parts;
  for (const auto& kind : kinds) {
    // Kinds with a zero count are skipped. Since k is positive here, at least one count is too, so
    // parts[0] below exists.
    if (kind.count > 0) parts.push_back(" " + Number(kind.count) + kind.words);
  }
  lines.push_back({180, "Ամբողջ խաղի ընթացքում նա բռնել է"_arm + parts[0]});
  int y = 200;
  // The first kind shares the line at 180 and the others go together on a line at 200, which
  // pushes the closing sentence down to 220. With 2 terzes and 1 hundred, the hundred stands at
  // 200; with terzes alone, the closing sentence takes 200 itself.
  if (parts.size() > 1) {
    CString further;
    for (std::size_t i = 1; i < parts.size(); ++i) further += parts[i];
    // Mid(1) drops the blank that opens every part, so the line starts flush at the left margin.
    lines.push_back({200, further.Mid(1)});
    y = 220;
  }
  // The first word is plural or singular according to the number of announcements, not of kinds:
  // two terzes are one part but still take the plural.
  lines.push_back({y, CString(k > 1 ? "որոնցում"_arm : "որում"_arm) + " պարունակվել է "_arm +
                          Number(p.announcementTens) + " միավոր:"_arm});
}

void MostAggressive(const PlayerStats (&stats)[4], std::vector<StatisticsLine>& lines) {
  auto calls = [](const PlayerStats& s) { return static_cast<long long>(s.doubles) + s.redoubles; };
  const PlayerStats& p = Pick(stats, calls);
  if (calls(p) <= 0) {
    lines.push_back({280, CString("Ագրեսիվ խաղացողներ չկան:"_arm)});
    return;
  }
  lines.push_back({260, "Ամենաագրեսիվ խաղացող ճանաչվեց "_arm + AddDefiniteArticle(p.name) + ":"});
  CString a = "Ամբողջ խաղի ընթացքում նա "_arm;
  CString b;
  if (p.doubles > 0) a += Number(p.doubles) + " անգամ ասել է քուանշ,"_arm;
  if (p.redoubles > 0) {
    // After a doubles sentence the verb is not repeated and a mark stands in its place; without
    // one this part must bring its own verb.
    b = Number(p.redoubles) + " անգամ"_arm + (p.doubles > 0 ? "՝"_arm : " ասել է"_arm) + " սուր:"_arm;
    // With redoubles alone, the text joins the opening words in a, and b is emptied so that no
    // second line is written.
    if (p.doubles <= 0) {
      a += b;
      b.Empty();
    }
  }
  CString& last = b.IsEmpty() ? a : b;
  // Whichever string ends the sentence must close with a colon. With doubles only, this replaces
  // the comma left at the end of a.
  last.SetAt(last.GetLength() - 1, ':');
  lines.push_back({280, a});
  if (!b.IsEmpty()) lines.push_back({300, b});
}

// This title has no sentence for nobody: if no one passed, the first seat is named with a count of
// 0.
void FeltGood(const PlayerStats (&stats)[4], std::vector<StatisticsLine>& lines) {
  const PlayerStats& p = Pick(stats, [](const PlayerStats& s) { return s.passes; });
  lines.push_back({340, CString("Ամբողջ խաղի ընթացքում իրեն շատ լավ էր զգում "_arm)});
  lines.push_back({360, AddDefiniteArticle(p.name) + ": Նա "_arm + Number(p.passes) +
                            " անգամ ասել է՝ լավ եմ:"_arm});
}

}  // namespace

std::vector<StatisticsLine> StatisticsLines(const PlayerStats (&stats)[4], int ourTotal,
                                            int theirTotal) {
  std::vector<StatisticsLine> lines;
  const bool oursWon = ourTotal > theirTotal;
  const PlayerStats& first = stats[oursWon ? kYou : kOpponent1];
  const PlayerStats& second = stats[oursWon ? kPartner : kOpponent2];
  lines.push_back({20, "Խաղն ավարտվեց "_arm + AddGenitiveSuffix(first.name) + " և "_arm +
                           AddGenitiveSuffix(second.name)});
  lines.push_back({40, "հաղթանակով "_arm + Number(ourTotal) + " : " + Number(theirTotal) +
                           " հաշվով:"_arm});
  MostEffective(stats, lines);
  Pensioner(stats, lines);
  MostAggressive(stats, lines);
  FeltGood(stats, lines);
  return lines;
}

BEGIN_MESSAGE_MAP(CStatisticsDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CStatisticsDialog, CArmenianDialog)
  ON_EVENT(CStatisticsDialog, kCloseId, DISPID_CLICK, OnCancel, VTS_NONE)
END_EVENTSINK_MAP()

CStatisticsDialog::CStatisticsDialog(CWnd* pParent) : CArmenianDialog(IDD, kCaptionId, pParent) {}

void CStatisticsDialog::OnPaint() {
  CPaintDC dc(this);
  {
    // The inner scope ends this painter before the next one is constructed on the same device
    // context.
    ArmenianTextPainter text(dc, 20);
    for (const StatisticsLine& line : StatisticsLines(m_stats, m_ourTotal, m_theirTotal)) {
      text.TextOut(20, line.y, line.text);
    }
  }
  ArmenianTextPainter small(dc, ArmenianTextPainter::Points{90});
  // One word is split over this call and the next, at the same height. The second x is fixed, so
  // another font size or wording here would open a gap or an overlap.
  small.TextOut(273, 485, "Կոմպյուտերի հ"_arm);
  small.TextOut(363, 485, "ետ"_arm);
  small.TextOut(273, 503, "Ինտերնետում"_arm);
}
