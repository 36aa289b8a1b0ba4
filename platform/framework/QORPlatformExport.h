#pragma once
// Names the platform library exports; everything else in it stays hidden.
#define QOR_PLATFORM_API __attribute__((visibility("default")))
