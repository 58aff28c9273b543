// The event-sink maps of the test dialogs of dialog_fixture.h.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {

// Routes button clicks to member functions by control id. The two PlainDialog entries belong to
// different templates but share one handler, so the same class and click counter serve both the
// question and the panel.
BEGIN_EVENTSINK_MAP(FormDialog, CDialog)
  ON_EVENT(FormDialog, kAccept, DISPID_CLICK, OnClickAccept, VTS_NONE)
  ON_EVENT(FormDialog, kRefuse, DISPID_CLICK, OnClickRefuse, VTS_NONE)
  ON_EVENT(FormDialog, kMore, DISPID_CLICK, OnClickMore, VTS_NONE)
END_EVENTSINK_MAP()

BEGIN_EVENTSINK_MAP(PlainDialog, CDialog)
  ON_EVENT(PlainDialog, kAnswer, DISPID_CLICK, OnClickAnswer, VTS_NONE)
  ON_EVENT(PlainDialog, kPanelButton, DISPID_CLICK, OnClickAnswer, VTS_NONE)
END_EVENTSINK_MAP()

}  // namespace dlgtest
