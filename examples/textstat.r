# textstat: statistics of a few lines of text held in string declarations:
# characters, letters, vowels, digits, blanks and words per line, then a
# histogram of the letters over all lines.
include chardefs.r
define(MAXLINE, 80)
define(NLETTERS, 26)

      program textst
      integer freq(NLETTERS), i, k
      string line1 'The quick brown fox jumps over the lazy dog.'
      string line2(MAXLINE) "Ratfor was written in 1974, Fortran in 1957."
      string line3 'Sphinx of black quartz, judge my vow!'
      do i = 1, NLETTERS
         freq(i) = 0
      write(6, 10)
      call stats(line1, freq)
      call stats(line2, freq)
      call stats(line3, freq)
      write(6, 20)
      for (i = 1; i <= NLETTERS; i = i + 1) {
         if (freq(i) == 0)
            next
         write(6, 30) char(LETA + i - 1), freq(i), ('*', k = 1, freq(i))
      }
 10   format(' chars letters vowels digits blanks words')
 20   format(/' letter frequencies:')
 30   format(1x, a1, i3, 1x, 40a1)
      end

# stats: prints the counts of one line and adds its letters to freq.
      subroutine stats(text, freq)
      integer text(1), freq(1)
      integer i, c, nchar, nlet, nvow, ndig, nblank, nword
      logical inword, isvowl
      nchar = 0; nlet = 0; nvow = 0; ndig = 0; nblank = 0; nword = 0
      inword = NO
      for (i = 1; text(i) != EOS; i = i + 1) {
         nchar = nchar + 1
         c = lower(text(i))
         if (c >= LETA & c <= LETZ) {
            nlet = nlet + 1
            freq(c - LETA + 1) = freq(c - LETA + 1) + 1
            if (isvowl(c))
               nvow = nvow + 1
            if (~inword)
               nword = nword + 1
            inword = YES
         }
         else {
            if (c >= DIG0 & c <= DIG9)
               ndig = ndig + 1
            else if (c == BLANK)
               nblank = nblank + 1
            inword = NO
         }
      }
      write(6, 10) nchar, nlet, nvow, ndig, nblank, nword
 10   format(i6, i8, i7, i7, i7, i6)
      return
      end

# lower: the lower-case code of a letter; any other code unchanged.
      integer function lower(c)
      integer c
      if (c >= BIGA & c <= BIGZ)
         return(c - BIGA + LETA)
      return(c)
      end

# isvowl: whether a lower-case letter is a vowel.
      logical function isvowl(c)
      integer c
      string vowels 'aeiou'
      integer i
      for (i = 1; vowels(i) != EOS; i = i + 1)
         if (c == vowels(i))
            return(YES)
      return(NO)
      end
