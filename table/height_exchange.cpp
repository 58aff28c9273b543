// An opponent asks the user for the height of his declaration: the height dialog, the
// user's answer or withdrawal, and then, against the computer, the heights of the other
// seats whose combinations compete with his.
#include "dialogs/your_boy_dialog.h"
#include "model/announcements.h"
#include "support/process_message.h"
#include "table/child_view.h"
#include "table/voice_files.h"

namespace {

constexpr int kGaveUp = 1;  // m_height of a seat that gave up without saying its height

bool IsFourKind(int kind) { return AnnouncementClass(kind) == 4; }

}  // namespace

void CChildView::HeightExchangeOpponent1() { HeightExchange(Seat::Opponent1); }
void CChildView::HeightExchangeOpponent2() { HeightExchange(Seat::Opponent2); }

void CChildView::HeightExchange(int asker) {
  const int other = asker == Seat::Opponent1 ? Seat::Opponent2 : Seat::Opponent1;
  ShowBubble(asker, kHeightQuestionWords);
  StartBoyVoice(asker);
  const int answer = AskUserHeight(asker);
  // A new game was asked for while the question was open: the game is left as it is,
  // and the message step that runs this exchange unwinds it.
  if (g_NewGameRequested) return;

  int* h = m_height;
  h[Seat::You] = answer;
  if (answer == 0) {
    m_announcementKind[Seat::You] = AnnouncementKind::None;
    PlayCancelVoice();
    return;
  }
  const int kind = m_announcementKind[Seat::You];
  const bool fours = IsFourKind(kind);
  auto beats = [&](int a, int b) { return AnnouncementValueBeats(a, b, fours); };
  SayHeightYou();

  // The asker says its height unless the user's or the partner's beats it.
  if (h[asker] == 0) {
    const int x = AskHeight(asker);
    if (beats(h[Seat::You], x) ||
        (IsAnnouncementClassHighest(HeldKind(asker), HeldKind(Seat::Partner)) &&
         beats(h[Seat::Partner], h[asker]))) {
      h[asker] = kGaveUp;
    } else {
      h[asker] = x;
      SayHeight(asker);
    }
  }
  // The partner's competing combination against the asker's height.
  if (h[Seat::Partner] == 0 && IsAnnouncementClassHighest(HeldKind(Seat::Partner), kind) &&
      h[asker] != kGaveUp) {
    const int y = AskHeight(Seat::Partner);
    if (beats(h[asker], y)) {
      h[Seat::Partner] = kGaveUp;
    } else {
      h[Seat::Partner] = y;
      SayHeightPartner();
    }
  }
  // The other opponent, unless the asker's height already beats both of ours.
  if (h[other] == 0 && IsAnnouncementClassHighest(HeldKind(other), kind) &&
      !(beats(h[asker], h[Seat::You]) && beats(h[asker], h[Seat::Partner]))) {
    const int y = AskHeight(other);
    if (beats(h[Seat::You], y) || beats(h[Seat::Partner], y)) {
      h[other] = kGaveUp;
    } else {
      h[other] = y;
      SayHeight(other);
    }
  }
}

int CChildView::AskUserHeight(int asker) {
  // Withdrawing is allowed only against the computer; the dialog has no parent, so it
  // sits on the main window.
  CYourBoyDialog dialog(m_offline, m_announcementKind[Seat::You], m_shownName[asker]);
  m_heightDialog = &dialog;
  struct ClosedAfterwards {
    CYourBoyDialog*& open;
    ~ClosedAfterwards() { open = nullptr; }
  } closed{m_heightDialog};
  dialog.DoModal();
  return dialog.GetBoy();
}

void CChildView::EndHeightQuestion() {
  if (m_heightDialog && m_heightDialog->m_hWnd) m_heightDialog->EndDialog(IDCANCEL);
}
