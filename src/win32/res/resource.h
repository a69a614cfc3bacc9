// Resource identifiers, shared by tallowbox.rc and the view.
#pragma once

#define IDI_TALLOWBOX 1

#define IDB_BANNER_INTRO 101
#define IDB_BANNER_IE 102
#define IDB_BANNER_FIREFOX 103
#define IDB_BANNER_OPERA 104
#define IDB_BANNER_CHROME 105
#define IDB_BANNER_SAFARI 106
#define IDB_BANNER_SAFE 107
#define IDB_BOTTOM_BAND 108
#define IDB_TICK 109
#define IDB_LOGO 110
