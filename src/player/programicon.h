#pragma once

// Gives the program's windows their icon once the first frame is on the
// screen: the desktop shows it only beside a window, and decoding it earlier
// would hold that frame back.
void SetProgramIconAfterFirstFrame();
