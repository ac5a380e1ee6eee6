// A file in no layer.
#pragma once
