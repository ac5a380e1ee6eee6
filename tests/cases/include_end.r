include inc/include_end_statement.r
y = 1
23101 w = 1
include inc/include_end_comment.r
y = 2
include inc/include_end_continued.r
   b
include inc/include_end_for.r
 1) x = 1
include inc/include_end_outer.r
y = 3
23104 w = 3
include inc/include_end_string.r
include inc/include_end_paren.r
23105 w = 5
