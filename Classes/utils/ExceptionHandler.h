#pragma once

// Installs the crash-dump handler with the engine's writable folder as the dump folder. Only the
// first call installs; later calls change nothing.
void initExceptionHandler();
