// The character source.
#pragma once
