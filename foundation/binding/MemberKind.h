#pragma once

// What a bindable member of a component is.
enum class MemberKind { Field, Property, Event, Method };
