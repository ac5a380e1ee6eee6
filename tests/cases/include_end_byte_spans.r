include inc/include_end_byte_spans_plain.r
w = 1
include inc/include_end_byte_spans_condition.r
  > 1) x = 3
