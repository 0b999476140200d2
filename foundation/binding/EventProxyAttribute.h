#pragma once

// A marker for members that stand in for events; it has no members and nothing reads it.
struct EventProxyAttribute {};
