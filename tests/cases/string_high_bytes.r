string h '€ιώ'
