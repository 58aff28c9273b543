// The table window's answers to the results of the sending and card-fetching threads: a
// failure is reported and closes the main window, a success changes nothing (or, for the
// cards, ends the wait with the cards in the user's hand).
#include "online/request_results.h"
#include "support/app_messages.h"
#include "tests/common/main_window_fixture.h"

namespace {

class RequestResultsTest : public mainwindow::MainWindowTest {
 protected:
  // Posts the result message and runs the message step until the queue is empty or the
  // main window is gone. A message box on the way is recorded and closed with Enter.
  void Deliver(UINT message) {
    HWND frame = frame_->m_hWnd;
    platform::headless::SetIdleHook([&] {
      HWND front = ::GetActiveWindow();
      if (front != nullptr && front != frame) {
        char caption[64] = {};
        ::GetWindowTextA(front, caption, sizeof caption);
        boxCaption_ = caption;
        platform::headless::KeyPress(VK_RETURN);
      } else {
        ::PostMessageA(nullptr, WM_NULL, 0, 0);  // nothing to answer: the step ends
        idle_ = true;
      }
    });
    idle_ = false;
    Table().PostMessage(message);
    MSG msg;
    while (::IsWindow(frame) && !idle_) {
      ::GetMessageA(&msg, nullptr, 0, 0);
      ProcessMessage(&msg);
    }
    platform::headless::SetIdleHook({});
  }

  std::string boxCaption_;
  bool idle_ = false;
};

TEST_F(RequestResultsTest, AFailedRequestClosesTheProgramAndASuccessChangesNothing) {
  struct Case {
    UINT message;
    std::atomic<BYTE>* result;
  };
  const Case cases[] = {
      {WM_APP_BID_SENT, &g_BidSentOk},     {WM_APP_MOVE_SENT, &g_MoveSentOk},
      {WM_APP_ANNOUNCEMENT_SENT, &g_AnnouncementSentOk},
      {WM_APP_BOY_SENT, &g_BoySentOk},     {WM_APP_SHOW_SENT, &g_ShowSentOk},
      {WM_APP_MY_CARDS_RECEIVED, &g_MyCardsOk},
  };
  for (const Case& c : cases) {
    for (BYTE result : {BYTE{1}, BYTE{0}}) {
      SCOPED_TRACE(testing::Message() << "message WM_APP+" << (c.message - WM_APP)
                                      << ", result " << int(result));
      TearDown();
      SetUp();
      Open();
      HWND frame = frame_->m_hWnd;
      *c.result = result;
      boxCaption_.clear();
      Deliver(c.message);
      if (result == 1) {
        EXPECT_TRUE(::IsWindow(frame));
        EXPECT_EQ(boxCaption_, "");
      } else {
        EXPECT_FALSE(::IsWindow(frame)) << "the main window stays after a failure";
        EXPECT_EQ(boxCaption_, "Kemo");
      }
    }
  }
}

TEST_F(RequestResultsTest, ReceivedCardsBecomeTheUsersHandAndEndTheWait) {
  Open();
  CChildView& t = Table();
  g_MyCards = Hand();
  g_MyCards.group[Suit::Hearts].count = 2;
  g_MyCards.group[Suit::Hearts].rank[0] = 7;
  g_MyCards.group[Suit::Hearts].rank[1] = 14;
  g_MyCardsOk = 1;
  t.m_waitingForCards = true;
  Deliver(WM_APP_MY_CARDS_RECEIVED);
  EXPECT_FALSE(t.m_waitingForCards);
  EXPECT_EQ(t.m_dealtHand[Seat::You].group[Suit::Hearts].count, 2);
  EXPECT_EQ(t.m_dealtHand[Seat::You].group[Suit::Hearts].rank[1], 14);
  EXPECT_EQ(t.m_dealtHand[Seat::You].group[Suit::Clubs].count, 0);
}

}  // namespace
